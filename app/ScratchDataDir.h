#pragma once
// Without --data-dir a tester's command (sim, shot of a run) plays in a scratch data folder
// of its own: the player's saved game (level, gems) stays as it was and every run starts
// from the same fresh state. The scratch folder is kept in memory (BootGame with this
// object): nothing of it reaches a disk, so no sync slows a run and no folder is shared
// with another process. With --data-dir the saves are those of that folder, as durable as
// in `play`.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/Command.h"

namespace app {

class ScratchDataDir {
 public:
  ScratchDataDir() : asked_(Globals().dataDir) {}
  ~ScratchDataDir() {
    std::error_code ignored;
    if (!made_.empty()) std::filesystem::remove_all(made_, ignored);
  }
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;

  // True when no data folder was asked for: the run keeps its files in memory.
  bool InMemory() const { return asked_.empty(); }
  // The folder asked for (empty when in memory).
  const std::filesystem::path& Asked() const { return asked_; }

  // A folder on disk for a caller that needs one: the one asked for, else a temporary one
  // made now and removed afterwards.
  std::filesystem::path Path() {
    if (!InMemory()) return asked_;
    if (made_.empty()) {
      std::string pattern = (std::filesystem::temp_directory_path() / "skateline-run-XXXXXX").string();
      if (::mkdtemp(pattern.data())) made_ = pattern;
    }
    return made_;
  }

 private:
  std::filesystem::path asked_;
  std::filesystem::path made_;
};

}  // namespace app
