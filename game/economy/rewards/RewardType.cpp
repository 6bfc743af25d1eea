/*
 * Translates reward kinds between enum values and the names used in content. RewardTypeName holds
 * the names, and both the reverse lookup and the field reader go through it.
 */
#include "game/economy/rewards/RewardType.h"

namespace Orvn {

std::string_view RewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::Currency: return "Currency";
    case RewardType::RandomShopItem: return "RandomShopItem";
    case RewardType::RewardPicker: return "RewardPicker";
    case RewardType::MysteryGift: return "MysteryGift";
  }
  return "Unknown";
}

// The match is exact, so "currency" gives none, and so does "Unknown". A new kind has to join this
// list as well as the switch.
std::optional<RewardType> RewardTypeFromName(std::string_view name) {
  for (RewardType t : {RewardType::Currency, RewardType::RandomShopItem, RewardType::RewardPicker, RewardType::MysteryGift})
    if (RewardTypeName(t) == name) return t;
  return std::nullopt;
}

}  // namespace Orvn

void engine::FieldCodec<Orvn::RewardType>::Read(const FieldReader& r, const std::string& field, const nlohmann::json& j,
                                                 Orvn::RewardType& out) {
  // Only strings are accepted: the number 0 is refused although Currency has that value.
  std::optional<Orvn::RewardType> type = j.is_string() ? Orvn::RewardTypeFromName(j.get<std::string>()) : std::nullopt;
  if (!type)
    r.Fail(field, "one of \"Currency\", \"RandomShopItem\", \"RewardPicker\", \"MysteryGift\", found " +
                      FieldReader::Describe(j));
  out = *type;
}
