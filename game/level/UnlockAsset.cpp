/*
 * Maps a feature key to its fixed unlock setting and derives the unlock level from it. IsKnownKey
 * and UnlockedAtLevel share one lookup, so they agree on which keys exist.
 */
#include "game/level/UnlockAsset.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/math/Math.h"
#include "game/services/OldRemoteValues.h"

namespace {

// An empty result means an unknown key, which keeps it distinct from a setting of 0. A new key
// needs a line here as well as its constant in the class.
std::optional<int64_t> Setting(const std::string& key) {
  using V = OldRemoteValues;
  if (key == UnlockAsset::Jumps) return V::OBSTACLES_JUMPS_UNLOCK_LEVEL;
  if (key == UnlockAsset::Bumps) return V::OBSTACLES_BUMP_UNLOCK_LEVEL;
  if (key == UnlockAsset::Rails) return V::OBSTACLES_RAILS_UNLOCK_LEVEL;
  if (key == UnlockAsset::Corners) return V::OBSTACLES_CORNERS_UNLOCK_LEVEL;
  if (key == UnlockAsset::Boosts) return V::OBSTACLES_BOOSTS_UNLOCK_LEVEL;
  if (key == UnlockAsset::Slopes) return V::OBSTACLES_SLOPES_UNLOCK_LEVEL;
  if (key == UnlockAsset::Ramps) return V::OBSTACLES_RAMPS_UNLOCK_LEVEL;
  if (key == UnlockAsset::Loops) return V::OBSTACLES_LOOPS_UNLOCK_LEVEL;
  return std::nullopt;
}

}  // namespace

std::string UnlockAsset::LocalizedName() const { return engine::Localization::GetTranslation(localizedName); }

bool UnlockAsset::IsKnownKey(const std::string& key) { return Setting(key).has_value(); }

int32_t UnlockAsset::UnlockedAtLevel() const {
  if (const auto setting = Setting(unlockedObjectName)) {
    // A setting of 4 gives level 5, and a setting of 0 gives level 1.
    return engine::Mathf::RoundToInt(static_cast<float>(*setting) + 1.0f);
  }
  engine::Log::Error("No remote value found! setting default unlock value");
  return unlockedAtLevel;
}
