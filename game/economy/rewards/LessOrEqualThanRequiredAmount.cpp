/*
 * Compares the room left with the reward's amount: with maxAmount 100 and currentAmount 80, a
 * reward of 20 passes and 21 fails.
 */
#include "game/economy/rewards/LessOrEqualThanRequiredAmount.h"

#include "game/economy/rewards/RewardData.h"

namespace Orvn {

bool LessOrEqualThanRequiredAmount::TestReward(const RewardData& reward) const {
  return maxAmount.Value() - currentAmount.Value() >= static_cast<float>(reward.RewardAmount());
}

void LessOrEqualThanRequiredAmount::Read(engine::FieldReader& r) {
  r.Required("maxAmount", maxAmount);
  r.Required("currentAmount", currentAmount);
}

}  // namespace Orvn
