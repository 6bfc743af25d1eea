/*
 * Restarts the bound randomizer's sequence from Seed when the action executes.
 */
#include "game/core/SetRandomizerSeed.h"

#include "engine/core/Log.h"
#include "engine/flow/ParameterBinder.h"
#include "game/core/SeedBasedRandomizer.h"

void SetRandomizerSeed::Bind(engine::flow::ParameterBinder& b) {
  b("Seed", Seed);
  b("Randomizer", Randomizer);
}

void SetRandomizerSeed::OnExecute() {
  if (SeedBasedRandomizer* randomizer = Randomizer.Get()) {
    // SetSeed rebuilds the generator, so earlier draws have no effect on later ones.
    randomizer->SetSeed(Seed.Get());
  } else {
    LogWarning("no randomizer set; nothing seeded");
  }
  EndAction(true);
}
