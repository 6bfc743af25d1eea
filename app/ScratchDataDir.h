#pragma once
// Without --data-dir a tester's command (sim, shot of a run) plays in a scratch data
// folder of its own, removed afterwards: the player's saved game (level, gems) stays as
// it was and every run starts from the same fresh state.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/Command.h"

namespace app {

class ScratchDataDir {
 public:
  ScratchDataDir() {
    if (!Globals().dataDir.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "skateline-run-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDataDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;

  // The folder to boot with: the scratch one, or the one asked for.
  std::filesystem::path Path() const { return path_.empty() ? std::filesystem::path(Globals().dataDir) : path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace app
