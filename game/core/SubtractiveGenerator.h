#pragma once
// The seeded generator behind SeedBasedRandomizer: a lagged subtractive generator
// over a table of 55 entries modulo 2^31 - 1.
//
// Levels are rebuilt from a seed, so every step here is fixed to the bit: seeding,
// raw samples, unit doubles and both integer-range branches. Intermediate 32-bit
// differences wrap (they can, for large seeds) exactly as two's-complement
// arithmetic does; nothing here may be "simplified" without breaking saved seeds.
#include <array>
#include <cstdint>

class SubtractiveGenerator {
 public:
  static constexpr int32_t Modulus = 2147483647;  // 2^31 - 1
  static constexpr int32_t SeedConstant = 161803398;

  explicit SubtractiveGenerator(int32_t seed);

  // Next raw sample, 0 to Modulus - 1.
  int32_t NextRaw();
  // Next raw sample scaled into [0, 1).
  double NextUnit();
  // min inclusive, max exclusive; min == max gives min (still consuming a sample).
  // Throws std::invalid_argument when min > max.
  int32_t Range(int32_t min, int32_t max);

 private:
  double WideSample();

  std::array<int32_t, 56> table_{};
  int inext_ = 0;
  int inextp_ = 21;
};
