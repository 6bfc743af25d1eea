/*
 * Produces a repeatable number sequence from a seed by lagged subtraction over a table used from
 * slot 1 to 55. The constructor fills and mixes the table, and NextRaw then replaces one slot per
 * draw with a difference of two. The other draws are built on NextRaw, so they all advance the
 * same state, and changing how many draws a call takes shifts every later result.
 */
#include "game/core/SubtractiveGenerator.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// 32-bit difference with wrap-around instead of undefined overflow.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
  // std::abs cannot represent the lowest int32_t, so that seed is treated as the highest. A seed
  // and its negative give the same sequence.
  const int32_t d = seed == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(seed);
  int32_t mj = SeedConstant - d;
  table_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 reaches each of slots 1 to 54 once; i = 3 gives
    // 63 % 55 = 8.
    const int ii = (21 * i) % 55;
    table_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk += Modulus;
    mj = table_[ii];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i < 56; ++i) {
      table_[i] = WrapSub(table_[i], table_[1 + (i + 30) % 55]);
      if (table_[i] < 0) table_[i] += Modulus;
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

int32_t SubtractiveGenerator::NextRaw() {
  // Wraps to 1, not 0, because slot 0 is not part of the sequence.
  if (++inext_ >= 56) inext_ = 1;
  if (++inextp_ >= 56) inextp_ = 1;
  // Every entry is in [0, Modulus] after seeding, so this difference cannot overflow.
  int32_t r = table_[inext_] - table_[inextp_];
  // Keeps the result below Modulus, and so NextUnit below 1.
  if (r == Modulus) --r;
  if (r < 0) r += Modulus;
  table_[inext_] = r;
  return r;
}

double SubtractiveGenerator::NextUnit() { return NextRaw() * (1.0 / Modulus); }

double SubtractiveGenerator::WideSample() {
  int32_t r = NextRaw();
  // A second draw picks the sign, so each wide sample advances the sequence twice.
  if (NextRaw() % 2 == 0) r = -r;
  double w = r;
  w += 2147483646.0;
  w /= 4294967293.0;
  return w;
}

int32_t SubtractiveGenerator::Range(int32_t min, int32_t max) {
  if (min > max) {
    throw std::invalid_argument("SubtractiveGenerator::Range: min (" + std::to_string(min) +
                                ") is greater than max (" + std::to_string(max) + ")");
  }
  // Widened first because max - min can exceed int32_t: the full span is 4294967295.
  const int64_t range = static_cast<int64_t>(max) - min;
  if (range <= Modulus) {
    // Truncation keeps max out: for 5 to 8, a unit of 0.9 gives 2.7, then 2, then 7. Equal bounds
    // return min but still use up a draw.
    return static_cast<int32_t>(NextUnit() * static_cast<double>(range)) + min;
  }
  const int64_t wide = static_cast<int64_t>(WideSample() * static_cast<double>(range)) + min;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(wide)));
}
