/*
 * Builds the cells from the collection with the view acting as its own delegate. ReplaceReward
 * edits a copy of the model, ignores an index past its end, and stores the result before
 * refreshing that cell.
 */
#include "game/economy/rewards/RewardCollectionView.h"

namespace Orvn {

void RewardCollectionView::OnEnable() {
  if (RewardDataCollection* rewards = collection.Get()) InitializeView(this, cellPrefab, rewards->ToArray());
}

void RewardCollectionView::ReplaceReward(size_t index, const RewardData& reward) {
  std::vector<RewardData> model = Model();
  if (index >= model.size()) return;
  model[index] = reward;
  Model(std::move(model));
  RefreshView(index);
}

RewardCell* RewardCollectionView::RefreshCell(MVC::Shared::ViewBase<RewardCell, RewardData>& view, size_t viewIndex) {
  return view.Item(viewIndex);
}

}  // namespace Orvn
