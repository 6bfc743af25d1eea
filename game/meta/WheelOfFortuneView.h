#pragma once
// The wheel of fortune ("WheelOfFortune"): seven prizes drawn for the visit, spun at most
// four times, the very first spin of the game free and every other for a rewarded ad. A
// won slice is paid and taken off the wheel.
//
// The prize is owed (with the spin counted) in the write that starts the spin, and
// settled when its show ends, so a crash mid-spin or mid-flight loses nothing and pays
// nothing twice. A tap while the wheel turns, pays or waits for its ad is ignored.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/BoundCallbacks.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "game/core/BaseReference.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/CurrencyAccountViewCollection.h"
#include "game/economy/rewards/RewardPicker.h"
#include "game/flow/screens/UiElementViewInterface.h"
#include "game/meta/PrizePayer.h"
#include "game/meta/SpinWheelManager.h"

namespace Orvn {

class WheelOfFortuneView final : public UiElementViewInterface {
 public:
  static constexpr const char* kName = "WheelOfFortune";
  static constexpr const char* kCategory = "Game";

  engine::Ref<RewardPicker> rewardPicker;
  engine::Ref<SpinWheelManager> spinWheel;
  engine::Ref<CurrencyAccountCollection> currencyAccounts;
  engine::Ref<CurrencyAccountViewCollection> currencyViews;
  engine::Prefab characterUnlockedNotificationPrefab;
  engine::Prefab giftGrantedNotificationPrefab;
  engine::Ref<engine::GameObject> spinButtonsRoot;
  // 0: the free spin, 1: the first paid spin, 2: spin again.
  std::array<engine::Ref<engine::GameObject>, 3> spinButtons;
  BaseReference<int> globalSpinCount{0};
  BaseReference<int> currentLevel{1};
  int32_t rewardCount = 7;
  int32_t spinsAllowed = 4;
  int32_t numberOfFreeSpins = 1;
  int32_t spinCount = 0;
  engine::BoundCallbacks<> onRanOutOfSpins;
  // Shows the spins left in this visit, when set.
  engine::Ref<engine::Label> spinsLeftLabel;
  std::vector<RewardData> rewards;

  bool IsFreeSpin() const { return globalSpinCount.Value() < numberOfFreeSpins; }
  // Spinning, paying or waiting for its ad: taps are ignored.
  bool IsBusy() const { return busy_; }

  void Awake() override;
  void OnShowStart() override;
  void OnDisable() override;
  void EnableSpinButton(int index);
  void SetSpinButtonsEnabled(bool isEnabled);
  void PopulateWheel();
  void WheelFinishedSpinning(int selectedItem);
  void SpinButtonClicked();
  void NoThanksButtonClicked();
  void DoSpin();
  bool TestSpin() const { return spinCount < spinsAllowed; }
  void FadeInSpinButtons();
  void FadeOutSpinButtons();
  std::string TypeName() const override { return "WheelOfFortuneView"; }

 private:
  engine::Routine GrantReward(int index);
  void SliceRemoved();
  void RemoveWonSlice(int index);
  void SettleOwed();
  void ShowSpinsLeft();
  PrizePayer wheelPayer_{.source = "Wheel", .skinItemType = "Wheel"};
  PrizePayer giftPayer_{.source = "OpenGift", .skinItemType = "Gift", .skinCurrency = ""};
  bool busy_ = false;
  // The spin's prize, owed since the spin started (0: none), and what it is.
  int64_t owed_ = 0;
  RewardData owedPrize_;
  bool owedIsGift_ = false;
};

}  // namespace Orvn
