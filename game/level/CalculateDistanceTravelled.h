#pragma once
// Flow-graph task: adds the straight distance its agent moves each frame, in player
// units (world length x 0.2), to an integer variable. Runs until its node is left.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/math/Math.h"

namespace Orvn {

class CalculateDistanceTravelled final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<int> DistanceTravelled;

  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  double total_ = 0.0;
  engine::Vector3 last_{0.0f};
};

}  // namespace Orvn
