/*
 * One-shot task that takes no start reading of its own: startTime must already hold a value of the
 * same clock, or the difference means nothing.
 */
#pragma once
// outElapsedTime = game time now - startTime.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

class GetElapsedTime final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override {
    return outElapsedTime.ToString() + " = time since " + startTime.ToString();
  }

  engine::flow::GraphParameter<float> startTime;
  engine::flow::GraphParameter<float> outElapsedTime;

 protected:
  void OnExecute() override;
};
