#pragma once
// Whole-file reads and crash-safe whole-file writes for the save files of the data folder.
//
// A write goes to "<name>.tmp-<pid>-<n>" (a new file, created exclusively) in the same folder, is flushed to disk, renamed over the
// file and the folder is flushed too: after a crash at any point the file is either the
// previous one or the new one, never a mix. A file that cannot be read is moved aside
// as "<name>.corrupt-YYYYMMDD-HHMMSS" (with "-2", "-3", ... when that name is taken) so
// nothing the player had is ever overwritten.
#include <cstdint>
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

  // Saves are small; anything larger is refused unread (and then kept aside by its owner).
  static constexpr std::uintmax_t kSaveLimit = 4u << 20;

  // Only a regular file of at most `limit` bytes is read.
  static ReadResult Read(const std::filesystem::path& file, std::uintmax_t limit = kSaveLimit);
  // False with `error` set (naming the file and the failing step) when the write failed;
  // the previous file is then untouched and no temporary file is left behind.
  static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error);
  // The new name, or nothing (with `error` set) when the file could not be moved.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);
  // A copy under the same kind of name, the file itself left in place: for a file that reads
  // well but holds a value the game cannot use, so the player's file is kept as it was.
  static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string& error);
  // Removes the temporary files of `file` that programs which are no longer running left behind
  // (a crash between creating one and the rename).
  static void RemoveStaleTemps(const std::filesystem::path& file);
  // A fresh temporary name beside `file` for one write.
  static std::filesystem::path TempPathOf(const std::filesystem::path& file);

  // Makes every later Write (or MoveAside) fail at `step` as if the system had refused it
  // (Step::None restores normal operation). For tests of interrupted saves.
  static void FailAtForTesting(Step step);
};

}  // namespace engine
