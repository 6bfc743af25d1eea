#pragma once
// Sets the level's speed from its speed step at the given increment.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/hero/motor/SpeedIncrement.h"

namespace Orvn {

class ApplySpeedIncrement final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<int> CurrentIncrement;
  engine::flow::GraphParameter<Orvn::SpeedIncrement*> SpeedIncrement;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
