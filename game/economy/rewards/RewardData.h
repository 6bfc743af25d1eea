#pragma once
// One prize: an amount of a currency, a random shop item not yet owned, a hand-over to
// another picker, or a mystery gift (a box opened with its own picker, `rewardPicker`, or
// by whoever shows it when it has none).
// Records inside assets never change; pickers and payers work on copies, and only a
// copy carries the chosen shop item.
#include <optional>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/core/BaseReference.h"
#include "game/economy/Currency.h"
#include "game/economy/rewards/RewardItemPool.h"
#include "game/economy/rewards/RewardType.h"

namespace Orvn {

class RewardPicker;

class RewardData {
 public:
  RewardType rewardType = RewardType::Currency;
  std::string defaultIcon;
  BaseReference<engine::Color> defaultColor{engine::Color{1, 1, 1, 1}};
  int32_t rewardAmount = 0;
  engine::Ref<Currency> currencyType;
  RewardItemPool shopItemCollection;
  engine::Ref<RewardPicker> rewardPicker;

  RewardType GetRewardType() const { return rewardType; }
  const std::string& DefaultIcon() const { return defaultIcon; }
  engine::Color DefaultColor() const { return defaultColor.Value(); }
  int32_t RewardAmount() const { return rewardAmount; }
  Currency* CurrencyType() const { return currencyType.Get(); }
  const RewardItemPool& ShopItemCollection() const { return shopItemCollection; }
  RewardPicker* GetRewardPicker() const { return rewardPicker.Get(); }
  // The key of the item chosen for a RandomShopItem copy; empty until chosen.
  const std::string& RewardedShopItem() const { return rewardedShopItem_; }
  void RewardedShopItem(std::string key) { rewardedShopItem_ = std::move(key); }

  // The chosen item's picture, the currency's pile for the amount, else defaultIcon;
  // none for a shop item not chosen yet or a currency below its first pile.
  std::optional<std::string> GetRewardIcon() const;
  void SetRewardAmount(int32_t amount) { rewardAmount = amount; }
  // Every field, the chosen item too; the referenced assets are shared.
  RewardData Copy() const { return *this; }
  std::string ToString() const;

  void Read(engine::FieldReader& r);

 private:
  std::string rewardedShopItem_;
};

}  // namespace Orvn
