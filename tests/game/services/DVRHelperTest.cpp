/*
 * Checks how underscore-separated text becomes a list of 32-bit integers, where a piece that is
 * not a whole number in range turns into 0 and keeps its place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/services/DVRHelper.h"

namespace {

TEST(DVRHelper, RequirementPiecesBecomeNumbers) {
  struct Case {
    const char* text;
    std::vector<int32_t> expected;
  };
  // 2147483647 is the largest int32_t; one more gives 0 instead of wrapping.
  const Case cases[] = {
      {"15_30_45_60_75_90", {15, 30, 45, 60, 75, 90}},
      {"", {0}},
      {"15__30", {15, 0, 30}},
      {"_5_", {0, 5, 0}},
      {"10_x_20", {10, 0, 20}},
      {" 7 _+8_-9", {7, 8, -9}},
      {"1.5_2147483647_2147483648", {0, 2147483647, 0}},
      {"+-3_3a", {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(DVRHelper::ParseRequirement(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
