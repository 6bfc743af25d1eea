#pragma once
// One prize in a list: its amount and currency icon, the chosen item's picture, or the
// box of a picker or mystery gift (their defaultIcon, opened only when paid). Scene data
// binds the looks through the handlers: each kind reveals its own look and hides the
// others. A kind out of the four is refused and shows nothing.
#include <string>

#include "engine/core/BoundCallbacks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/rewards/RewardData.h"
#include "game/flow/views/ViewElementCore.h"

namespace Orvn {

class RewardCell final : public MVC::Shared::ViewElementCore<RewardData> {
 public:
  RewardData rewardData;
  engine::Ref<engine::Image> shopItemIcon;
  engine::BoundCallbacks<> revealCosmeticRewardHandler;
  engine::BoundCallbacks<> hideCosmeticRewardHandler;
  engine::BoundCallbacks<> revealCurrencyRewardHandler;
  engine::BoundCallbacks<> hideCurrencyRewardHandler;
  // Pickers and mystery gifts: a closed box.
  engine::BoundCallbacks<> revealBoxRewardHandler;
  engine::BoundCallbacks<> hideBoxRewardHandler;
  // Optional displays the properties are shown in.
  engine::Ref<engine::Label> amountLabel;
  engine::Ref<engine::Image> currencyImage;
  engine::Ref<engine::Image> boxImage;

  const std::string& ShopItemIcon() const { return shopItemIconName_; }
  int RewardAmount() const { return rewardAmount_; }
  const std::string& CurrencyIcon() const { return currencyIcon_; }
  const RewardData& Data() const { return rewardData; }

  void Awake() override { SetData(rewardData); }
  void SetData(const RewardData& data) override;
  void Refresh();
  // Throws std::out_of_range for a value outside the four kinds.
  void SetRewardType(RewardType rewardType);
  std::string TypeName() const override { return "RewardCell"; }

 private:
  static void Call(engine::BoundCallbacks<>& handler) {
    if (handler) handler.Invoke();
  }
  std::string shopItemIconName_;
  std::string currencyIcon_;
  int rewardAmount_ = 0;
};

}  // namespace Orvn
