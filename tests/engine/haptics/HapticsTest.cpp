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

// A session of any length keeps a bounded record: the latest, the oldest dropped.
TEST(Haptics, RecordStaysBoundedKeepingTheLatest) {
  Haptics haptics;
  for (size_t i = 0; i < 3 * Haptics::kMaxRecords; ++i) haptics.Play(HapticTypes::LightImpact);
  haptics.Play(HapticTypes::Success);
  EXPECT_LE(haptics.Played().size(), Haptics::kMaxRecords);
  EXPECT_GE(haptics.Played().size(), Haptics::kMaxRecords / 2);
  EXPECT_EQ(haptics.Played().back(), HapticTypes::Success);
}

TEST(Haptics, NamesReadBackAsTheirTypes) {
  for (HapticTypes t : {HapticTypes::Selection, HapticTypes::Success, HapticTypes::LightImpact,
                        HapticTypes::MediumImpact, HapticTypes::HeavyImpact})
    EXPECT_EQ(ParseHapticType(HapticTypeName(t)), t);
  EXPECT_EQ(ParseHapticType("mediumimpact"), HapticTypes::MediumImpact);
  EXPECT_EQ(ParseHapticType("Rumble"), std::nullopt);
}
