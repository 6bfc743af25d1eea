/*
 * Produces its numbers from one process-wide state of four 32-bit words. NextBits advances that
 * state, and Value and both Range overloads draw through it, so one caller's draws shift what
 * later callers get. InitState seeds the state; otherwise the first draw does.
 */
#include "game/core/GlobalRandomSource.h"

#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

namespace {

struct State {
  std::array<uint32_t, 4> s{};
  bool seeded = false;
};

State& Current() {
  static State state;
  return state;
}

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void Seed(State& st, uint64_t seed) {
  uint64_t x = seed;
  // The two calls mix different values of x and the mixing is one-to-one, so a and b cannot both
  // be zero. An all-zero state would yield zeros forever.
  const uint64_t a = SplitMix(x), b = SplitMix(x);
  st.s = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
          static_cast<uint32_t>(b >> 32)};
  st.seeded = true;
}

uint32_t Rotl(uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }

}  // namespace

// Going through uint32_t stops sign extension: -1 seeds with 4294967295.
void GlobalRandomSource::InitState(int32_t seed) { Seed(Current(), static_cast<uint32_t>(seed)); }

uint32_t GlobalRandomSource::NextBits() {
  State& st = Current();
  if (!st.seeded) {
    std::random_device device;
    Seed(st, (static_cast<uint64_t>(device()) << 32) | device());
  }
  auto& s = st.s;
  const uint32_t result = Rotl(s[1] * 5, 7) * 9;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

float GlobalRandomSource::Value() {
  // 24 bits over 2^24 - 1 steps reach both 0 and 1 exactly.
  constexpr uint32_t steps = (1u << 24) - 1;
  // A float holds 24-bit integers exactly, so the low 8 bits are dropped before dividing.
  return static_cast<float>(NextBits() >> 8) / static_cast<float>(steps);
}

float GlobalRandomSource::Range(float min, float max) {
  const float v = min + (max - min) * Value();
  // Rounding may step one ulp past an end; both ends are promised.
  if (min <= max) return v < min ? min : (v > max ? max : v);
  // Reversed bounds are accepted here and skip the clamp.
  return v;
}

int32_t GlobalRandomSource::Range(int32_t min, int32_t max) {
  if (min > max) {
    throw std::invalid_argument("GlobalRandomSource::Range: min (" + std::to_string(min) +
                                ") is greater than max (" + std::to_string(max) + ")");
  }
  // Widening before subtracting keeps the full int32_t range from overflowing.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  if (span == 0) return min;
  // Lemire's multiply-and-reject: unbiased over any span up to 2^32 - 1.
  uint64_t m = static_cast<uint64_t>(NextBits()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    // This counts the low values to redraw so that each result is equally likely. For span 6 it is
    // 4, so low values 0 to 3 are rejected. The modulo runs only when low is below span.
    const uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<uint64_t>(NextBits()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  // The high word lies in 0 to span - 1, so max is never returned.
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}
