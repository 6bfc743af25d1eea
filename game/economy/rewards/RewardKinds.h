#pragma once
// Registers the reward asset kinds ("RewardPicker", "RewardDataCollection",
// "DailyRewards", "RewardCondition", "LessOrEqualThanRequiredAmount") and the reward
// flow tasks ("IsDailyRewardDue", "SetDailyRewardGranted").
#include "engine/assets/AssetRegistry.h"
#include "engine/flow/TaskRegistry.h"

namespace Orvn {

void RegisterRewardKinds(engine::AssetRegistry& registry);
void RegisterRewardTasks(engine::flow::TaskRegistry& tasks);

}  // namespace Orvn
