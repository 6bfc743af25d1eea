#pragma once
// Every frame A moves a fraction (frame time x speed, at most all) of the way to
// B, so it slows as it nears B; ends the first frame the gap is below 0.01,
// leaving A where it got to rather than snapping it onto B.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

class LerpFloatTo final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Lerp " + valueA.ToString() + " to " + valueB.ToString(); }

  engine::flow::GraphParameter<float> speed = 1.0f;
  engine::flow::GraphParameter<float> valueA;
  engine::flow::GraphParameter<float> valueB;

 protected:
  void OnUpdate() override;
};
