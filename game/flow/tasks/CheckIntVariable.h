/*
 * Compares two graph integers, read afresh at each check, and shows the same comparison in its
 * label.
 */
#pragma once
// A compared with B.
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/flow/tasks/VariableOps.h"

class CheckIntVariable final : public engine::flow::ConditionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override {
    return valueA.ToString() + " " + Orvn::Symbol(checkType) + " " + valueB.ToString();
  }

  engine::flow::GraphParameter<int> valueA;
  engine::flow::GraphParameter<int> valueB;
  Orvn::Comparison checkType = Orvn::Comparison::Equal;

 protected:
  // With GreaterOrEqual, 3 against 3 holds; with Greater it does not.
  bool OnCheck() override { return Orvn::Compare(valueA.Get(), checkType, valueB.Get()); }
};
