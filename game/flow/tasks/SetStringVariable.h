/*
 * One-shot graph task with valueB as its source and valueA as its destination; the source keeps
 * its text, and the label shows the assignment.
 */
#pragma once
// A = B for a text variable.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

class SetStringVariable final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Set " + valueA.ToString() + " = " + valueB.ToString(); }

  engine::flow::GraphParameter<std::string> valueA;
  engine::flow::GraphParameter<std::string> valueB;

 protected:
  void OnExecute() override;
};
