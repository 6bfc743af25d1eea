#pragma once
// A = A op B for a float variable (division by 0 gives an infinity, as floats do).
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/flow/tasks/VariableOps.h"

class SetFloatVariable final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override {
    return valueA.ToString() + " " + Orvn::Symbol(Operation) + " " + valueB.ToString();
  }

  engine::flow::GraphParameter<float> valueA;
  engine::flow::GraphParameter<float> valueB;
  Orvn::Operation Operation = Orvn::Operation::Set;

 protected:
  void OnExecute() override;
};
