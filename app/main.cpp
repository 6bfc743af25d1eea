#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/Command.h"
#include "app/GameBoot.h"

namespace app {

GlobalOptions& Globals() {
  static GlobalOptions g;
  return g;
}

std::vector<std::pair<std::string, CommandSetup>>& CommandRegistry::All() {
  static std::vector<std::pair<std::string, CommandSetup>> all;
  return all;
}

int& ExitCode() {
  static int code = 0;
  return code;
}

}  // namespace app

int main(int argc, char** argv) {
  CLI::App root{"Skateline: an arcade runner on roller skates.", "skateline"};
  root.set_version_flag("--version", std::string("skateline ") + SKATELINE_VERSION);
  root.require_subcommand(1);
  auto& g = app::Globals();
  if (const char* d = std::getenv("SKATELINE_DATA_DIR")) g.dataDir = d;
  if (const char* r = std::getenv("SKATELINE_REMOTE_CONFIG")) g.remoteConfig = r;
  root.add_option("--data-dir", g.dataDir, "Folder of the saved game (default: $XDG_DATA_HOME/skateline)");
  root.add_option("--remote-config", g.remoteConfig,
                  "JSON file of remote tuning values, or 'none' for the built-in defaults");
  root.add_option("--content", g.contentDir, "Folder of the game's content files");

  auto commands = app::CommandRegistry::All();
  std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [name, setup] : commands) setup(root);

  try {
    root.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end well; every other refusal of the command line is bad input.
    const int code = root.exit(e);
    return code == 0 ? 0 : app::kExitBadInput;
  } catch (...) {
    // Content read after start-up (a level, a screen) that turns out broken ends the same way.
    const auto parsed = root.get_subcommands();
    const std::string command = parsed.empty() ? "skateline" : parsed.front()->get_name();
    if (app::PrintContentError(command.c_str())) return app::kExitBadInput;
    // Anything else is a fault of ours: said in one line rather than an abort.
    try {
      throw;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", command.c_str(), e.what());
    }
    return app::kExitFailure;
  }
  return app::ExitCode();
}
