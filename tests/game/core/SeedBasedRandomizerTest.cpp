// Expected values below were worked out by hand from the generator's definition
// (seeding, subtractive step, scaling), independently of this implementation.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "game/core/SeedBasedRandomizer.h"
#include "game/core/SubtractiveGenerator.h"

namespace {

constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

struct RawCase {
  int32_t seed;
  int32_t first[3];
  int32_t hundredth;
  int32_t twoHundredth;
};

TEST(SubtractiveGenerator, RawSamplesMatchHandComputedValues) {
  const RawCase cases[] = {
      {0, {1559595546, 1755192844, 1649316166}, 147143111, 2089259456},
      {1, {534011718, 237820880, 1002897798}, 0, 0},
      {-1, {534011718, 237820880, 1002897798}, 262918833, 551002277},  // |seed| is used
      {42, {1434747710, 302596119, 269548474}, 0, 0},
      {-7, {822959691, 1871007331, 1419354884}, 0, 0},
      // Seeds above the seed constant make the first table entry negative and the
      // seeding differences wrap around.
      {161803398, {1639093931, 386245568, 1693263304}, 1792939831, 1559623633},
      {IntMax, {1559595546, 1755192844, 1649316172}, 147143111, 2089259454},
      {IntMin, {1559595546, 1755192844, 1649316172}, 147143111, 2089259454},  // seeds as IntMax
  };
  for (const RawCase& c : cases) {
    SCOPED_TRACE(c.seed);
    SubtractiveGenerator g(c.seed);
    int32_t samples[200];
    for (int32_t& s : samples) s = g.NextRaw();
    EXPECT_EQ(samples[0], c.first[0]);
    EXPECT_EQ(samples[1], c.first[1]);
    EXPECT_EQ(samples[2], c.first[2]);
    if (c.hundredth != 0) {
      EXPECT_EQ(samples[99], c.hundredth);
      EXPECT_EQ(samples[199], c.twoHundredth);
    }
  }
}

TEST(SubtractiveGenerator, UnitDoublesAreRawTimesInverseModulus) {
  SubtractiveGenerator zero(0);
  EXPECT_EQ(zero.NextUnit(), 0.7262432699679598);
  EXPECT_EQ(zero.NextUnit(), 0.8173253595909687);
  EXPECT_EQ(zero.NextUnit(), 0.7680226893946634);
  SubtractiveGenerator smallest(IntMin);
  EXPECT_EQ(smallest.NextUnit(), 0.7262432699679598);
  EXPECT_EQ(smallest.NextUnit(), 0.8173253595909687);
  EXPECT_EQ(smallest.NextUnit(), 0.7680226921886312);
}

TEST(SubtractiveGenerator, IntegerRangeNarrowAndWideBranches) {
  struct Case {
    int32_t seed, min, max;
    int32_t expected[5];
    int count;
  };
  const Case cases[] = {
      {42, 0, 10, {6, 1, 1, 5, 1}, 5},
      {99, -1000, 1000, {-108, 731, 935, 378, 806}, 5},
      {99, 0, IntMax, {958527983, 1859223698, 2078407144}, 3},       // range == modulus: narrow branch
      {99, -1, IntMax, {594477830, 2112945395, 2043461032}, 3},      // one past: wide branch, two samples each
      {42, IntMin, IntMax, {1434747709, -269548476, -361709744, 1555655116, -372913051}, 5},
      {0, IntMin, IntMax, {-1559595548, 1649316165, 442452828}, 3},
      {IntMin, IntMin, IntMax, {-1559595548, 1649316171, 442452828}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " range " << c.min << ".." << c.max);
    SubtractiveGenerator g(c.seed);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(g.Range(c.min, c.max), c.expected[i]) << "draw " << i;
  }
}

TEST(SubtractiveGenerator, EqualEndsGiveMinAndConsumeOneSample) {
  SubtractiveGenerator g(5);
  EXPECT_EQ(g.Range(3, 3), 3);
  EXPECT_EQ(g.NextRaw(), 610783965);  // the second sample of seed 5
}

TEST(SubtractiveGenerator, MinAboveMaxIsAnArgumentError) {
  SubtractiveGenerator g(1);
  EXPECT_THROW(g.Range(4, 3), std::invalid_argument);
}

TEST(SeedBasedRandomizer, FloatRangeIsSingleStepsInOrder) {
  struct Case {
    int32_t seed;
    float min, max;
    uint32_t bits[4];
    int count;
  };
  const Case cases[] = {
      {7, -5.0f, 5.0f, {0xbf957a52, 0x406d9a88, 0x3fce0060, 0xc08f46b9}, 4},
      {0, 0.0f, 1.0f, {0x3f39eb14, 0x3f513c3c, 0x3f449d23}, 3},
      {123, 10.0f, 20.5f, {0x41a2b3ea, 0x419c41a9, 0x418e7534}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    SeedBasedRandomizer r(c.seed);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(std::bit_cast<uint32_t>(r.Range(c.min, c.max)), c.bits[i]) << i;
  }
}

TEST(SeedBasedRandomizer, FloatRangeCanReachItsUpperEnd) {
  // Floats are 2 apart here, so 16777216 + 2u rounds up to the maximum once u >= 0.5.
  SeedBasedRandomizer r(0);
  EXPECT_EQ(r.Range(16777216.0f, 16777218.0f), 16777218.0f);
}

TEST(SeedBasedRandomizer, ReseedingRestartsAndReadingSeedResetsNothing) {
  SeedBasedRandomizer a(1234), b;
  b.SetSeed(1234);
  const float first = a.Next();
  EXPECT_EQ(first, b.Next());
  EXPECT_EQ(a.Range(0, 100), b.Range(0, 100));
  EXPECT_EQ(a.Range(-2.0f, 2.0f), b.Range(-2.0f, 2.0f));
  EXPECT_EQ(a.Seed(), 1234);
  EXPECT_EQ(a.Next(), b.Next());
  a.SetSeed(1234);
  EXPECT_EQ(a.Next(), first);
  EXPECT_NE(b.Next(), first);  // b kept its own position
}

TEST(SeedBasedRandomizer, NextIsTheUnitDoubleAsFloat) {
  SeedBasedRandomizer r(0);
  EXPECT_EQ(r.Next(), static_cast<float>(0.7262432699679598));
}

}  // namespace
