/*
 * Checks the text of the daily gift countdown, from the time left in ticks to the wording in two
 * shipped languages.
 */
#include <gtest/gtest.h>

#include "game/flow/screens/DailyRewardCountdown.h"
#include "tests/support/ShippedTerms.h"

using Orvn::DailyRewardCountdown;
using Orvn::TimeSpan;

TEST(DailyRewardCountdown, ReadsTheTimeLeftRoundedUpOrReady) {
  ShippedTerms english;
  // Part seconds round up, so one tick still reads 0:00:01. Hours are not split into days: 3661 s
  // is 1:01:01, two days 48:00:00.
  const struct {
    int64_t ticks;
    const char* text;
  } cases[] = {
      {0, "GIFT READY!"},
      {-TimeSpan::TicksPerDay, "GIFT READY!"},
      {1, "NEXT GIFT IN 0:00:01"},
      {3661 * TimeSpan::TicksPerSecond, "NEXT GIFT IN 1:01:01"},
      {TimeSpan::TicksPerDay - TimeSpan::TicksPerSecond / 2, "NEXT GIFT IN 24:00:00"},
      {2 * TimeSpan::TicksPerDay, "NEXT GIFT IN 48:00:00"},  // the clock was moved back
  };
  for (const auto& c : cases) EXPECT_EQ(DailyRewardCountdown::Text(TimeSpan(c.ticks)), c.text) << c.ticks;
  ShippedTerms spanish("es");
  EXPECT_EQ(DailyRewardCountdown::Text(TimeSpan(3661 * TimeSpan::TicksPerSecond)), "PRÓXIMO REGALO EN 1:01:01");
}
