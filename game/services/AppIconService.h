#pragma once
// The platform's alternative home-screen icons, stood in for: the icon asked for is kept
// as one line of text in the data folder ("app-icon.txt"), written atomically, so the
// choice survives a restart the way the platform's would. A boot kept in memory keeps it
// in memory only. Names are letters, digits, '-' and '_' (at most 32); others are refused.
#include <filesystem>
#include <string>

namespace Orvn {

class AppIconService {
 public:
  static constexpr const char* kFile = "app-icon.txt";
  static constexpr const char* kDefaultIcon = "Default";

  static AppIconService& Instance();
  // Where the choice lives (empty: memory only); read again at once.
  void UseFile(std::filesystem::path file);
  // False (with a log line naming the fault) when the name is refused or cannot be stored.
  bool SetAlternateIconName(const std::string& iconName);
  const std::string& CurrentIconName() const { return current_; }
  static bool ValidName(const std::string& iconName);
  // Back to the default icon in memory; the file stays (a new boot).
  void Reset();

 private:
  std::filesystem::path file_;
  std::string current_ = kDefaultIcon;
};

}  // namespace Orvn
