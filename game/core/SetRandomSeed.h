/*
 * Declares a flow action whose seed is a graph parameter, read only when the action executes and
 * shown in its label.
 */
#pragma once
// Flow-graph action: re-seeds the process-wide random source.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

class SetRandomSeed final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Set Random Seed " + newSeed.ToString(); }

  engine::flow::GraphParameter<int> newSeed;

 protected:
  void OnExecute() override;
};
