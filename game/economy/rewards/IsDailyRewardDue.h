#pragma once
// Flow-graph condition: the daily reward is due (a whole day since the last grant).
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/economy/rewards/DailyRewards.h"

namespace Orvn {

class IsDailyRewardDue final : public engine::flow::ConditionTask {
 public:
  engine::flow::GraphParameter<DailyRewards*> DailyReward;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Is Daily Reward Due " + DailyReward.ToString(); }

 protected:
  bool OnCheck() override;
};

}  // namespace Orvn
