#pragma once
// Whole-file reads and crash-safe whole-file writes for the save files of the data folder.
//
// A write goes to "<name>.tmp" in the same folder, is flushed to disk, renamed over the
// file and the folder is flushed too: after a crash at any point the file is either the
// previous one or the new one, never a mix. A file that cannot be read is moved aside
// as "<name>.corrupt-YYYYMMDD-HHMMSS" (with "-2", "-3", ... when that name is taken) so
// nothing the player had is ever overwritten.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  enum class Step { None, Open, Write, Sync, Rename, MoveAside };

  struct ReadResult {
    bool exists = false;
    std::string contents;
    std::string error;  // set when the file exists but could not be read
  };

  static ReadResult Read(const std::filesystem::path& file);
  // False with `error` set (naming the file and the failing step) when the write failed;
  // the previous file is then untouched and no temporary file is left behind.
  static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error);
  // The new name, or nothing (with `error` set) when the file could not be moved.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);
  static std::filesystem::path TempPathOf(const std::filesystem::path& file);

  // Makes every later Write (or MoveAside) fail at `step` as if the system had refused it
  // (Step::None restores normal operation). For tests of interrupted saves.
  static void FailAtForTesting(Step step);
};

}  // namespace engine
