#pragma once
// The process-wide random source (xoshiro128**, seeded through splitmix64).
// Until InitState is called it starts from a seed taken from the operating
// system, so unseeded runs differ; after InitState(s) the sequence is fixed.
// Level building never draws from here unless told to: it uses a Randomizer.
#include <cstdint>

class GlobalRandomSource {
 public:
  static void InitState(int32_t seed);

  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // min inclusive, max exclusive; min == max gives min. Throws std::invalid_argument when min > max.
  static int32_t Range(int32_t min, int32_t max);

  // The next raw 32-bit output.
  static uint32_t NextBits();
};
