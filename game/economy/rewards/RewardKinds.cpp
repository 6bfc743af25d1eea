/*
 * Binds the names that assets and flow graphs use to the C++ types behind them, one function per
 * registry. Each string is a name of its own, so renaming a class does not change it.
 */
#include "game/economy/rewards/RewardKinds.h"

#include "game/economy/rewards/DailyRewards.h"
#include "game/economy/rewards/IsDailyRewardDue.h"
#include "game/economy/rewards/LessOrEqualThanRequiredAmount.h"
#include "game/economy/rewards/RewardPicker.h"
#include "game/economy/rewards/SetDailyRewardGranted.h"
#include "game/flow/FlowAssetBridge.h"

namespace Orvn {

void RegisterRewardKinds(engine::AssetRegistry& registry) {
  registry.RegisterKind<RewardPicker>("RewardPicker");
  registry.RegisterKind<RewardDataCollection>("RewardDataCollection");
  registry.RegisterKind<DailyRewards>("DailyRewards");
  registry.RegisterKind<RewardCondition>("RewardCondition");
  registry.RegisterKind<LessOrEqualThanRequiredAmount>("LessOrEqualThanRequiredAmount");
}

void RegisterRewardTasks(engine::flow::TaskRegistry& tasks) {
  tasks.Register<IsDailyRewardDue>("IsDailyRewardDue");
  tasks.Register<SetDailyRewardGranted>("SetDailyRewardGranted");
  // SetDailyRewardGranted takes a DailyRewards asset as a graph parameter, so the class is also
  // made known to the flow side here.
  FlowAssetBridge::RegisterAssetClass<DailyRewards>("DailyRewards");
}

}  // namespace Orvn
