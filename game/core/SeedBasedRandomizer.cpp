/*
 * Turns the draws of one lazily made SubtractiveGenerator into the float and integer results of a
 * Randomizer.
 */
#include "game/core/SeedBasedRandomizer.h"

SubtractiveGenerator& SeedBasedRandomizer::Generator() {
  if (!random) random.emplace(seed);
  return *random;
}

float SeedBasedRandomizer::Range(float min, float max) {
  // A double just below 1 can round to exactly 1 as a float, which is how max can be returned.
  const float u = static_cast<float>(Generator().NextUnit());
  // Three separate single-precision steps; the build forbids fusing them.
  const float span = max - min;
  const float scaled = span * u;
  return scaled + min;
}

int32_t SeedBasedRandomizer::Range(int32_t min, int32_t max) { return Generator().Range(min, max); }

float SeedBasedRandomizer::Next() { return static_cast<float>(Generator().NextUnit()); }

void SeedBasedRandomizer::SetSeed(int32_t newSeed) {
  seed = newSeed;
  // Replaces the generator even when the seed is unchanged, so the sequence starts over.
  random.emplace(newSeed);
}
