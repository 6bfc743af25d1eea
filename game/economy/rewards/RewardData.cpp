/*
 * Describes a reward for display and logging, and loads it from content. The reward's kind decides
 * which fields matter: it selects the icon, the text form and the checks made after loading. The
 * chosen shop item is not read from content, so a freshly loaded RandomShopItem reward has no icon
 * until a key is set on it.
 */
#include "game/economy/rewards/RewardData.h"

#include <fmt/format.h>

#include "game/economy/rewards/RewardPicker.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

std::optional<std::string> RewardData::GetRewardIcon() const {
  switch (rewardType) {
    case RewardType::RandomShopItem:
      if (rewardedShopItem_.empty()) return std::nullopt;
      return GDEShopItemData(rewardedShopItem_).ItemImage();
    case RewardType::Currency:
      // The picture depends on the amount as well as the currency, so changing the amount can
      // change the icon.
      return currencyType ? currencyType->GetCurrencyStackImage(rewardAmount) : std::nullopt;
    default:
      // Pickers and mystery gifts end here. The result holds a value even when defaultIcon is
      // empty, so callers have to test the string too.
      return defaultIcon;
  }
}

std::string RewardData::ToString() const {
  switch (rewardType) {
    case RewardType::Currency:
      return fmt::format("Reward ({0} : {1})", currencyType ? currencyType->CurrencyName() : "", rewardAmount);
    case RewardType::RandomShopItem:
      return fmt::format("Reward ({0} : {1})", RewardTypeName(rewardType), rewardedShopItem_);
    case RewardType::RewardPicker:
      return fmt::format("Reward ({0} : {1})", RewardTypeName(rewardType), rewardPicker ? rewardPicker->name() : "");
    case RewardType::MysteryGift:
      return fmt::format("Reward ({0})", RewardTypeName(rewardType));
  }
  // Only a value outside the enum gets this far.
  return "Unknown";
}

void RewardData::Read(engine::FieldReader& r) {
  // All fields are read before the checks, which need both the kind and its fields. The
  // kind-specific ones are optional to the reader because each kind uses just some of them.
  r.Required("rewardType", rewardType);
  r.Optional("defaultIcon", defaultIcon);
  r.Optional("defaultColor", defaultColor);
  r.Optional("rewardAmount", rewardAmount);
  r.Optional("currencyType", currencyType);
  r.Optional("shopItemCollection", shopItemCollection);
  r.Optional("rewardPicker", rewardPicker);
  // What each kind cannot do without, so a broken prize stops start-up instead of paying nothing.
  switch (rewardType) {
    case RewardType::Currency:
      if (!currencyType) r.Fail(r.Path("currencyType"), "the currency a Currency reward pays");
      // A Currency record that leaves the amount out keeps the default 0 and is refused here, as
      // is a negative one.
      if (rewardAmount <= 0) r.Fail(r.Path("rewardAmount"), "a positive amount for a Currency reward");
      break;
    case RewardType::RandomShopItem:
      // An item is chosen from these keys, so an empty list would leave nothing to pick.
      if (shopItemCollection.shopItemKeys.empty())
        r.Fail(r.Path("shopItemCollection"), "the shop items a RandomShopItem reward chooses from");
      break;
    case RewardType::RewardPicker:
      if (!rewardPicker) r.Fail(r.Path("rewardPicker"), "the picker this reward hands over to");
      break;
    case RewardType::MysteryGift:
      break;  // without a picker of its own, whoever shows the gift opens it
  }
}

}  // namespace Orvn
