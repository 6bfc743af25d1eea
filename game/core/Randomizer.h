#pragma once
// Every random decision of level building goes through one of these, so a level
// can be rebuilt from its seed. Users share a randomizer's sequence: the order of
// their draws is part of the result.
#include <cstdint>

class Randomizer {
 public:
  virtual ~Randomizer() = default;

  virtual float Range(float min, float max) = 0;
  // min inclusive, max exclusive.
  virtual int32_t Range(int32_t min, int32_t max) = 0;
  // A value from 0 to 1.
  virtual float Next() = 0;
};
