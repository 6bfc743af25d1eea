#pragma once
// Flow-graph action: re-seeds a seed-based randomizer (the level randomizer, before a level is built).
#include <cstdint>

class SeedBasedRandomizer;

class SetRandomizerSeed {
 public:
  int32_t Seed = 0;
  SeedBasedRandomizer* Randomizer = nullptr;

  // Ends at once with success; with no randomizer set there is nothing to seed and it
  // still ends with success, as tasks with a missing reference skip their step.
  bool OnExecute();
};
