/*
 * Compares two graph floats, read afresh at each check. The same checkType drives the test and the
 * symbol in the label, so the two agree.
 */
#pragma once
// A compared with B; equal means within 0.001.
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/flow/tasks/VariableOps.h"

class CheckFloatVariable final : public engine::flow::ConditionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override {
    return valueA.ToString() + " " + Orvn::Symbol(checkType) + " " + valueB.ToString();
  }

  engine::flow::GraphParameter<float> valueA;
  engine::flow::GraphParameter<float> valueB;
  Orvn::Comparison checkType = Orvn::Comparison::Equal;

 protected:
  // With Equal, 1.0005 matches 1.0, as they differ by 0.0005.
  bool OnCheck() override { return Orvn::Compare(valueA.Get(), checkType, valueB.Get()); }
};
