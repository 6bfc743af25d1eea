/*
 * Exercises the haptics player in three ways: plays are refused and left unrecorded while it is
 * switched off, type names survive a round trip through text, and the record of plays stays
 * bounded over a long run.
 */
#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"

using namespace engine;

TEST(Haptics, PlaysAndRecordsOnlyWhileSwitchedOn) {
  Haptics haptics;
  EXPECT_TRUE(haptics.Play(HapticTypes::MediumImpact));
  haptics.SetHapticsActive(false);
  EXPECT_FALSE(haptics.Play(HapticTypes::HeavyImpact));
  haptics.SetHapticsActive(true);
  haptics.Play(HapticTypes::Selection);
  EXPECT_EQ(haptics.Played(), (std::vector<HapticTypes>{HapticTypes::MediumImpact, HapticTypes::Selection}));
  EXPECT_EQ(haptics.Count(HapticTypes::HeavyImpact), 0);
}

TEST(Haptics, NamesReadBackAsTheirTypes) {
  for (HapticTypes t : {HapticTypes::Selection, HapticTypes::Success, HapticTypes::LightImpact,
                        HapticTypes::MediumImpact, HapticTypes::HeavyImpact})
    EXPECT_EQ(ParseHapticType(HapticTypeName(t)), t);
  EXPECT_EQ(ParseHapticType("mediumimpact"), HapticTypes::MediumImpact);
  EXPECT_EQ(ParseHapticType("Rumble"), std::nullopt);
}

TEST(Haptics, RecordsStayBoundedOverALongRunAndCountsStayExact) {
  // Five times the limit makes the record shed old plays more than once. Its length may range from
  // one to two limits, while the count stays exact at five limits and the newest play stays last.
  Haptics haptics;
  const int plays = static_cast<int>(Haptics::kRecordLimit) * 5;
  for (int i = 0; i < plays; ++i) haptics.Play(HapticTypes::LightImpact);
  haptics.Play(HapticTypes::Success);
  EXPECT_EQ(haptics.Count(HapticTypes::LightImpact), plays);
  EXPECT_LE(haptics.Played().size(), 2 * Haptics::kRecordLimit);
  EXPECT_GE(haptics.Played().size(), Haptics::kRecordLimit);
  EXPECT_EQ(haptics.Played().back(), HapticTypes::Success);
}
