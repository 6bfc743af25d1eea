/*
 * Keeps the chosen icon name in memory and, once UseFile has given a path, in a one-line file.
 * Names pass the same check whether they come from a caller or from disk.
 */
#include "game/services/AppIconService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace Orvn {

AppIconService& AppIconService::Instance() {
  static AppIconService service;
  return service;
}

bool AppIconService::ValidName(const std::string& name) {
  if (name.empty() || name.size() > 32) return false;
  // The cast matters because isalnum is undefined for negative char values.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
  return true;
}

void AppIconService::UseFile(std::filesystem::path file) {
  file_ = std::move(file);
  // Set before reading, so a missing or unusable file leaves the default and not the previous
  // choice.
  current_ = kDefaultIcon;
  if (file_.empty()) return;
  engine::AtomicFile::ReadResult read = engine::AtomicFile::Read(file_, 1024);
  if (!read.exists) return;
  std::string name = read.contents;
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  if (read.error.empty() && ValidName(name)) {
    current_ = name;
    return;
  }
  engine::Log::Warning(fmt::format("AppIconService: {} does not name an icon ({}); the default icon stands",
                                   file_.string(), read.error.empty() ? "\"" + name + "\"" : read.error));
}

bool AppIconService::SetAlternateIconName(const std::string& name) {
  if (!ValidName(name)) {
    engine::Log::Warning(fmt::format("AppIconService: \"{}\" is not an icon name (letters, digits, '-', '_')", name));
    return false;
  }
  // Storing comes first: when the write fails, the current name stays as it was.
  if (!file_.empty()) {
    std::string error;
    if (!engine::AtomicFile::Write(file_, name + "\n", error)) {
      engine::Log::Error(fmt::format("AppIconService: the icon could not be stored: {}", error));
      return false;
    }
  }
  current_ = name;
  return true;
}

void AppIconService::Reset() {
  // With the path gone, later choices stay in memory until UseFile is called again.
  file_.clear();
  current_ = kDefaultIcon;
}

}  // namespace Orvn
