#pragma once
// A randomizer that replays the same draws for the same seed. The generator is
// made from `seed` on first use and then kept: reading `seed` resets nothing,
// only SetSeed does.
#include <optional>

#include "game/core/Randomizer.h"
#include "game/core/SubtractiveGenerator.h"

class SeedBasedRandomizer final : public Randomizer {
 public:
  SeedBasedRandomizer() = default;
  explicit SeedBasedRandomizer(int32_t initialSeed) : seed(initialSeed) {}

  // (max - min) * u + min in single precision, in that order; may return max.
  float Range(float min, float max) override;
  // min inclusive, max exclusive; throws std::invalid_argument when min > max.
  int32_t Range(int32_t min, int32_t max) override;
  // The next unit double, as a float.
  float Next() override;

  void SetSeed(int32_t newSeed);
  int32_t Seed() const { return seed; }
  // The generator itself, for tools that print raw samples.
  SubtractiveGenerator& Generator();

  int32_t seed = 0;

 private:
  std::optional<SubtractiveGenerator> random;
};
