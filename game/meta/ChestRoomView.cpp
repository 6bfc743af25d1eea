/*
 * Puts the chest screen up and down through the main UI root and fills its best-prize cell and
 * context panels; without a UI root, showing and hiding do nothing.
 */
#include "game/meta/ChestRoomView.h"

#include "engine/ui/UIRoot.h"

namespace Orvn {

void ChestRoomView::Awake() {
  contextViews = {adForKeysOffer, keyTrackerView, continueView};
  if (!uiElement) uiElement = engine::Ref<engine::UIElement>(gameObject().GetComponent<engine::UIElement>());
}

void ChestRoomView::Show() {
  if (engine::UIRoot* ui = engine::UIRoot::Main()) ui->ShowElement(kName, kCategory);
}

void ChestRoomView::Hide() {
  if (engine::UIRoot* ui = engine::UIRoot::Main()) ui->HideElement(kName, kCategory);
}

void ChestRoomView::SetBestReward(const RewardData* reward) {
  RewardCell* cell = bestRewardCell.Get();
  if (!cell) return;
  cell->gameObject().SetActive(reward != nullptr);
  if (reward) cell->SetData(*reward);
}

void ChestRoomView::ShowContext(int index) {
  // If all three entries are empty, as when Awake has not run yet, they are filled here from the
  // fields. Their order must match the indexes passed in: offer 0, tracker 1, continue 2.
  if (!contextViews[0] && !contextViews[1] && !contextViews[2]) contextViews = {adForKeysOffer, keyTrackerView, continueView};
  for (size_t i = 0; i < contextViews.size(); ++i)
    if (engine::GameObject* view = contextViews[i].Get()) view->SetActive(static_cast<int>(i) == index);
  shown_ = index;
}

}  // namespace Orvn
