#pragma once
// Passes a reward only while it does not pay more than is still missing towards a
// target: maxAmount - currentAmount >= the reward's amount.
#include "game/core/BaseReference.h"
#include "game/economy/rewards/RewardCondition.h"

namespace Orvn {

class LessOrEqualThanRequiredAmount final : public RewardCondition {
 public:
  BaseReference<float> maxAmount;
  BaseReference<float> currentAmount;

  bool TestReward(const RewardData& reward) const override;
  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn
