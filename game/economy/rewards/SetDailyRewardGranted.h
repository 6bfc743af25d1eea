#pragma once
// Flow-graph action: restarts the daily reward's clock from now.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/economy/rewards/DailyRewards.h"

namespace Orvn {

class SetDailyRewardGranted final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<::Orvn::DailyRewards*> DailyRewards;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Set Daily Reward Granted " + DailyRewards.ToString(); }

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
