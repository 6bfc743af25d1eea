#pragma once
// Flow-graph action: re-seeds a seed-based randomizer (the level randomizer, before a level is built).
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

class SeedBasedRandomizer;

class SetRandomizerSeed final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Set Randomizer Seed " + Seed.ToString(); }

  engine::flow::GraphParameter<int> Seed;
  // A graph variable of type "SeedBasedRandomizer", set by the scene that owns the randomizer.
  engine::flow::GraphParameter<SeedBasedRandomizer*> Randomizer;

 protected:
  // With no randomizer set there is nothing to seed; it still ends with success,
  // as tasks with a missing reference skip their step.
  void OnExecute() override;
};
