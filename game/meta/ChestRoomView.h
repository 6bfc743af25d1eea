#pragma once
// The chest room's screen: a row of chests (a list view of ChestCell), the best prize
// above them, the gem balance, and one of three context panels below: the key tracker,
// the more-keys offer, or the continue button once every chest is open.
#include <array>
#include <functional>

#include "engine/ui/UIElement.h"
#include "game/economy/rewards/RewardCell.h"
#include "game/flow/views/ViewBase.h"
#include "game/meta/ChestCell.h"

namespace Orvn {

class ChestRoomView final : public MVC::Shared::ViewBase<ChestCell, ChestData> {
 public:
  static constexpr const char* kName = "ChestRoom";
  static constexpr const char* kCategory = "Screens";

  engine::Ref<RewardCell> bestRewardCell;
  engine::Ref<engine::Transform> gemCurrencyUi;
  engine::Ref<engine::GameObject> adForKeysOffer;
  engine::Ref<engine::GameObject> keyTrackerView;
  engine::Ref<engine::GameObject> continueView;
  std::array<engine::Ref<engine::GameObject>, 3> contextViews;
  engine::Ref<engine::UIElement> uiElement;
  std::function<void()> AdForKeysButtonPressed;

  engine::Transform* GemCurrencyUi() const { return gemCurrencyUi.Get(); }
  void Awake() override;
  void Show();
  void Hide();
  // None hides the best-prize cell (a room whose chests hold nothing payable).
  void SetBestReward(const RewardData* reward);
  void ShowAdForKeysOfferView() { ShowContext(0); }
  void ShowKeyTrackerView() { ShowContext(1); }
  void ShowContinueView() { ShowContext(2); }
  // 0 offer, 1 tracker, 2 continue; -1 before any.
  int ShownContext() const { return shown_; }
  void OnAdForKeysButtonPressed() {
    if (AdForKeysButtonPressed) AdForKeysButtonPressed();
  }
  std::string TypeName() const override { return "ChestRoomView"; }

 private:
  void ShowContext(int index);
  int shown_ = -1;
};

}  // namespace Orvn
