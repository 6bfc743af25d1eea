#pragma once
// Sub-commands of the `skateline` program register themselves here, one file each.
#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

namespace app {

// Options every sub-command shares.
struct GlobalOptions {
  std::string dataDir;       // --data-dir or SKATELINE_DATA_DIR; empty: the user's data folder
  std::string remoteConfig;  // --remote-config or SKATELINE_REMOTE_CONFIG; "none": built-in defaults only
  std::string contentDir;    // --content; empty: the content folder next to the sources
  std::string now;           // --now or SKATELINE_NOW; empty: the system's time
  std::string language;      // --language: name or code of the language the screens are in
  std::string ads;           // --ads: what every advertisement does; empty: the player (or sim's bot) decides
  std::string store;         // --store: what every store request does; empty: the store grants it
  std::string review;        // --review: what the player answers a rating pop-up
};

GlobalOptions& Globals();

using CommandSetup = std::function<void(CLI::App& root)>;

struct CommandRegistry {
  static std::vector<std::pair<std::string, CommandSetup>>& All();
  struct Add {
    Add(std::string name, CommandSetup setup) { All().emplace_back(std::move(name), std::move(setup)); }
  };
};

// Set by a command callback: the process exit code.
int& ExitCode();

// Checking only (the command-line fuzz target): a command checks its arguments and stops
// where its work would begin (a boot, files made, a loop over levels or draws) by throwing
// CheckedOnly from WorkBegins().
struct CheckedOnly {};
bool& CheckOnly();
inline void WorkBegins() {
  if (CheckOnly()) throw CheckedOnly{};
}

}  // namespace app
