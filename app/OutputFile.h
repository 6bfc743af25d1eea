#pragma once
// Checks a file a command is asked to write (--out) before any work is done, so that an
// unwritable path is refused at once with the reason instead of failing at the end.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <fmt/format.h>

namespace app {

// Empty when `file` can be written; else why not ("no folder /x", "Permission denied", ...).
inline std::string WhyNotWritable(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (file.empty()) return "no file name given";
  const fs::file_status status = fs::status(file, ec);
  if (fs::is_directory(status)) return "it is a folder";
  if (fs::exists(status)) return ::access(file.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return fmt::format("there is no folder {}", folder.string());
  return ::access(folder.c_str(), W_OK | X_OK) == 0 ? "" : fmt::format("cannot write in {} ({})", folder.string(), std::strerror(errno));
}

}  // namespace app
