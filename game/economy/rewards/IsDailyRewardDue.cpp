/*
 * Asks the bound DailyRewards whether a grant is due; with none bound the condition is false.
 */
#include "game/economy/rewards/IsDailyRewardDue.h"

#include "engine/flow/ParameterBinder.h"

namespace Orvn {

void IsDailyRewardDue::Bind(engine::flow::ParameterBinder& b) { b("DailyReward", DailyReward); }

bool IsDailyRewardDue::OnCheck() {
  DailyRewards* daily = DailyReward.Get();
  return daily && daily->IsRewardDue();
}

}  // namespace Orvn
