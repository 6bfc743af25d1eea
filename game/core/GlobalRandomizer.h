#pragma once
// A randomizer over the process-wide random source.
#include "game/core/Randomizer.h"

class GlobalRandomizer final : public Randomizer {
 public:
  // Both ends included.
  float Range(float min, float max) override;
  // min inclusive, max exclusive.
  int32_t Range(int32_t min, int32_t max) override;
  // 0 to 1, both included.
  float Next() override;
};
