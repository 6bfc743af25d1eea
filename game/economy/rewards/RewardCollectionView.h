#pragma once
// A list of reward cells over a reward collection, built whenever it is enabled.
#include "engine/scene/Prefab.h"
#include "game/economy/rewards/RewardCell.h"
#include "game/economy/rewards/RewardDataCollection.h"
#include "game/flow/views/ViewBase.h"

namespace Orvn {

class RewardCollectionView final : public MVC::Shared::ViewBase<RewardCell, RewardData>,
                                   public MVC::Shared::IViewBaseDelegate<RewardCell, RewardData> {
 public:
  engine::Prefab cellPrefab;
  engine::Ref<RewardDataCollection> collection;

  void OnEnable() override;
  // Shows `reward` in place of the one at `index` (a prize once it is opened).
  void ReplaceReward(size_t index, const RewardData& reward);

  RewardCell* RefreshCell(MVC::Shared::ViewBase<RewardCell, RewardData>& view, size_t viewIndex) override;
  std::string TypeName() const override { return "RewardCollectionView"; }
};

}  // namespace Orvn
