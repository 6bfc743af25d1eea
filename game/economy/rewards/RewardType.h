#pragma once
// The kinds of prize. Content names them ("Currency", "RandomShopItem", ...); saves never
// hold them, so the numbers only matter to code that casts.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace Orvn {

enum class RewardType : int32_t { Currency = 0, RandomShopItem = 1, RewardPicker = 2, MysteryGift = 3 };

// "Currency", "RandomShopItem", "RewardPicker", "MysteryGift"; "Unknown" for any other value.
std::string_view RewardTypeName(RewardType type);
std::optional<RewardType> RewardTypeFromName(std::string_view name);

}  // namespace Orvn

template <>
struct engine::FieldCodec<Orvn::RewardType> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Orvn::RewardType& out);
};
