#pragma once
// Puts the speed step back to its first increment.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/hero/motor/SpeedIncrement.h"

namespace Orvn {

class ResetSpeedIncrement final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<Orvn::SpeedIncrement*> SpeedIncrement;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
