#pragma once
// Puts the hero back on the level path at a percent, standing, motor and controller off.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

namespace Orvn {

class ResetHero final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<float> SplinePercent{0.0f};

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
