/*
 * Supplies a shop page's colours and reads its settings from content. The unlock mode travels as
 * text: one table maps modes and names in both directions, and Read uses both to turn a missing
 * field into the present mode and a wrong name into an error.
 */
#include "game/shop/RarityAsset.h"

#include <array>
#include <utility>

namespace Orvn {

namespace {
// Searched by value rather than indexed, since Unknown is -1. A new mode needs a row here, or its
// name is refused in content.
constexpr std::array<std::pair<UnlockMode, const char*>, 7> kModes{{{UnlockMode::Unknown, "Unknown"},
                                                                     {UnlockMode::Shop, "Shop"},
                                                                     {UnlockMode::Gift, "Gift"},
                                                                     {UnlockMode::WatchAds, "WatchAds"},
                                                                     {UnlockMode::Buy, "Buy"},
                                                                     {UnlockMode::VIP, "VIP"},
                                                                     {UnlockMode::Events, "Events"}}};
}  // namespace

const char* UnlockModeName(UnlockMode mode) {
  for (const auto& [m, name] : kModes)
    if (m == mode) return name;
  return "Unknown";
}

// The match is exact and case-sensitive: "WatchAds" gives WatchAds, while "watchads" gives
// Unknown.
UnlockMode UnlockModeFromName(std::string_view name) {
  for (const auto& [m, n] : kModes)
    if (name == n) return m;
  return UnlockMode::Unknown;
}

engine::Color RarityAsset::MainColor() const { return shopColorTheme ? shopColorTheme->Color01() : engine::Color{1, 1, 1, 1}; }
engine::Color RarityAsset::SecondaryColor() const {
  return shopColorTheme ? shopColorTheme->Color02() : engine::Color{1, 1, 1, 1};
}
engine::Gradient RarityAsset::Gradient() const { return shopColorTheme ? shopColorTheme->Gradient() : engine::Gradient(); }

void RarityAsset::Read(engine::FieldReader& r) {
  r.Optional("shopColorTheme", shopColorTheme);
  r.Optional("cellPrefab", cellPrefab);
  // Starts from the present mode's name, so content without the field keeps that mode, which is
  // Shop by default.
  std::string mode = UnlockModeName(unlockMode);
  r.Optional("unlockMode", mode);
  unlockMode = UnlockModeFromName(mode);
  // The name "Unknown" is in the table but ends here as well, because a page needs a real way to
  // unlock its items.
  if (unlockMode == UnlockMode::Unknown)
    r.Fail("unlockMode", "Shop, Gift, WatchAds, Buy, VIP or Events, found \"" + mode + "\"");
}

}  // namespace Orvn
