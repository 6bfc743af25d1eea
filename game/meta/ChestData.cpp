/*
 * Draws a chest's prize and checks its authored fields, so that a chest has either a picker or a
 * fixed sum to give.
 */
#include "game/meta/ChestData.h"

namespace Orvn {

void ChestData::PickRewardUsingRewardPicker() {
  if (RewardPicker* picker = rewardPicker.Get())
    if (std::optional<RewardData> picked = picker->PickReward()) reward = *picked;
}

void ChestData::Read(engine::FieldReader& r) {
  r.Optional("useRewardPicker", useRewardPicker);
  r.Optional("reward", reward);
  r.Optional("rewardPicker", rewardPicker);
  if (useRewardPicker && !rewardPicker) r.Fail(r.Path("rewardPicker"), "the picker a chest with useRewardPicker draws from");
  // Checked even when the reward field is left out. A Currency reward of 0 fails, one of 5 passes.
  if (!useRewardPicker && (reward.GetRewardType() != RewardType::Currency || reward.RewardAmount() <= 0))
    r.Fail(r.Path("reward"), "a Currency reward (a fixed chest cannot choose a shop item)");
}

}  // namespace Orvn
