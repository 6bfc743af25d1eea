#pragma once
// A gameplay feature (rails, slopes, ...) that unlocks at a fixed level.
#include <cstdint>
#include <string>

class UnlockAsset {
 public:
  // The eight feature keys.
  static constexpr const char* Rails = "RAILS";
  static constexpr const char* Slopes = "SLOPES";
  static constexpr const char* Ramps = "RAMPS";
  static constexpr const char* Loops = "LOOPS";
  static constexpr const char* Jumps = "JUMPS";
  static constexpr const char* Bumps = "BUMPS";
  static constexpr const char* Corners = "CORNERS";
  static constexpr const char* Boosts = "BOOSTS";

  std::string name;                           // asset name
  std::string unlockedObject3DPreviewPrefab;  // template shown by the unlock screens
  std::string unlockedObjectName;             // feature key
  std::string localizedName;                  // localization term of the display name
  int32_t unlockedAtLevel = 0;                // used only for a key the game does not know

  // The display name in the current language.
  std::string LocalizedName() const;
  // The fixed unlock setting of the key plus one; for an unknown key an error line and
  // `unlockedAtLevel`.
  int32_t UnlockedAtLevel() const;
  // True for the eight known keys.
  static bool IsKnownKey(const std::string& key);
};
