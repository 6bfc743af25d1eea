/*
 * One-shot graph task that reads valueB and writes valueA; the label spells out the same
 * assignment from the texts of both parameters.
 */
#pragma once
// A = B for a bool variable.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

class SetBoolVariable final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Set " + valueA.ToString() + " = " + valueB.ToString(); }

  engine::flow::GraphParameter<bool> valueA;
  engine::flow::GraphParameter<bool> valueB;

 protected:
  void OnExecute() override;
};
