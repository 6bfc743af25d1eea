#pragma once
// A = A op B for an integer variable. Dividing by 0 keeps A and warns.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "game/flow/tasks/VariableOps.h"

class SetIntVariable final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override {
    return valueA.ToString() + " " + Orvn::Symbol(Operation) + " " + valueB.ToString();
  }

  engine::flow::GraphParameter<int> valueA;
  engine::flow::GraphParameter<int> valueB;
  Orvn::Operation Operation = Orvn::Operation::Set;

 protected:
  void OnExecute() override;
};
