#pragma once
// Tweens a float variable to a target at `speed` units per second with the
// default easing. The tween writes through the variable, so its listeners see
// every step, and it outlives the node: the task never ends by itself.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/tween/Tween.h"

class TweenFloatTo final : public engine::flow::ActionTask {
 public:
  ~TweenFloatTo() override;
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Tween " + valueA.ToString() + " to " + valueB.ToString(); }

  engine::flow::GraphParameter<float> speed = 1.0f;
  engine::flow::GraphParameter<float> valueA;
  engine::flow::GraphParameter<float> valueB;

 protected:
  void OnExecute() override;

 private:
  engine::Tween tween_;
};
