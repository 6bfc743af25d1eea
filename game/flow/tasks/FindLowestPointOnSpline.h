#pragma once
// Writes the lowest height among a path's control points (in world space).
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/spline/SplinePath.h"

namespace Brackle {

class FindLowestPointOnSpline final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Lowest point of " + Spline.ToString(); }

  engine::flow::GraphParameter<engine::SplinePath*> Spline;
  engine::flow::GraphParameter<float> OutYPos;

 protected:
  // A missing or empty path leaves OutYPos as it was.
  void OnExecute() override;
};

}  // namespace Brackle
