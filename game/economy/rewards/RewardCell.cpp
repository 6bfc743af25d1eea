/*
 * Turns a reward into what one cell displays. SetData keeps a copy and calls Refresh, which
 * derives the amount and image names, writes them into whichever widgets are bound, and finally
 * fires the handlers for the reward's kind. Code that changes rewardData directly has to call
 * Refresh itself.
 */
#include "game/economy/rewards/RewardCell.h"

#include <stdexcept>

#include "game/core/LargeNumberFormatter.h"
#include "game/core/LocalizedText.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

void RewardCell::SetData(const RewardData& data) {
  rewardData = data;
  Refresh();
}

void RewardCell::Refresh() {
  rewardAmount_ = rewardData.RewardAmount();
  if (Currency* currency = rewardData.CurrencyType()) currencyIcon_ = currency->CurrencyIcon();
  // Emptied first, so a reward without a chosen item does not report the previous item's picture.
  shopItemIconName_.clear();
  if (!rewardData.RewardedShopItem().empty()) shopItemIconName_ = GDEShopItemData(rewardData.RewardedShopItem()).ItemImage();
  if (engine::Image* icon = shopItemIcon.Get(); icon && !shopItemIconName_.empty()) icon->sprite = shopItemIconName_;
  if (engine::Image* image = currencyImage.Get(); image && !currencyIcon_.empty()) image->sprite = currencyIcon_;
  if (engine::Image* box = boxImage.Get(); box && !rewardData.DefaultIcon().empty()) box->sprite = rewardData.DefaultIcon();
  if (engine::Label* label = amountLabel.Get()) {
    switch (rewardData.rewardType) {
      case RewardType::Currency: label->SetText(LargeNumberFormatter().Format(rewardAmount_)); break;
      // The text is "NEW_LOOK" while the item is still undecided and "NEW" once a key has been
      // chosen.
      case RewardType::RandomShopItem: label->SetText(Translated(rewardData.RewardedShopItem().empty() ? "NEW_LOOK" : "NEW")); break;
      case RewardType::RewardPicker: label->SetText(Translated("BONUS")); break;
      case RewardType::MysteryGift: label->SetText(Translated("GIFT")); break;
    }
  }
  // An unknown kind is logged here and goes no further, so one bad reward does not interrupt the
  // caller that fills the cells.
  try {
    SetRewardType(rewardData.rewardType);
  } catch (const std::out_of_range& e) {
    LogError(e.what());
  }
}

// The hide handlers run before the reveal, so an object bound to both ends up revealed. Pickers
// and mystery gifts share the box look.
void RewardCell::SetRewardType(RewardType rewardType) {
  switch (rewardType) {
    case RewardType::Currency:
      Call(hideCosmeticRewardHandler);
      Call(hideBoxRewardHandler);
      Call(revealCurrencyRewardHandler);
      return;
    case RewardType::RandomShopItem:
      Call(hideCurrencyRewardHandler);
      Call(hideBoxRewardHandler);
      Call(revealCosmeticRewardHandler);
      return;
    case RewardType::RewardPicker:
    case RewardType::MysteryGift:
      Call(hideCurrencyRewardHandler);
      Call(hideCosmeticRewardHandler);
      Call(revealBoxRewardHandler);
      return;
  }
  // Reached only by a value outside the enum, since each named kind returns above.
  throw std::out_of_range("a reward cell cannot show reward kind " + std::to_string(static_cast<int>(rewardType)));
}

}  // namespace Orvn
