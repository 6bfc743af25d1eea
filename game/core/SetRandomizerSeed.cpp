#include "game/core/SetRandomizerSeed.h"

#include "engine/core/Log.h"
#include "game/core/SeedBasedRandomizer.h"

bool SetRandomizerSeed::OnExecute() {
  if (Randomizer == nullptr) {
    engine::Log::Warning(engine::Log::Line("SetRandomizerSeed", "no randomizer set; nothing seeded"));
    return true;
  }
  Randomizer->SetSeed(Seed);
  return true;
}
