#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/core/ClockText.h"

namespace {

constexpr int64_t kSecond = 1'000'000;

// Runs in a fixed zone (one hour east of universal time in February, two in July).
struct ClockText : testing::Test {
  std::optional<std::string> oldZone;
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) oldZone = tz;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // needs no zone files
    tzset();
  }
  void TearDown() override {
    if (oldZone) setenv("TZ", oldZone->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
};

}  // namespace

// Local text is the player's wall clock; an explicit zone makes it absolute.
TEST_F(ClockText, ReadsLocalAndZonedInstants) {
  const int64_t valentine = 1'802'631'540 * kSecond;  // 2027-02-14 18:59:00 UTC
  const struct {
    const char* text;
    int64_t micros;
  } cases[] = {
      {"2027-02-14T19:59:00", valentine},
      {"2027-02-14 19:59", valentine},
      {"2027-02-14T18:59:00Z", valentine},
      {"2027-02-14T21:59:00+03:00", valentine},
      {"2027-02-14T13:59-0500", valentine},
      {"2027-02-14", valentine - (19 * 3600 + 59 * 60) * kSecond},
      {"2027-07-01T12:00:00", 1'814'436'000 * kSecond},  // summer time: two hours east
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Orvn::ParseClockInstant(c.text), std::optional<int64_t>(c.micros)) << c.text;
  }
  EXPECT_EQ(Orvn::FormatClockInstant(valentine), "2027-02-14T19:59:00");
  EXPECT_EQ(Orvn::FormatClockInstant(valentine + 999'999), "2027-02-14T19:59:00");
}

TEST_F(ClockText, RejectsWhatIsNoDateAndTime) {
  for (const char* text : {"", "tomorrow", "2027-02-30T10:00:00", "2027-13-01", "2027-02-14T24:00:00",
                           "2027-02-14T19:59:00 extra", "27-02-14", "2027-02-14T19", "2027-02-14T19:59:00+25:00",
                           "2027/02/14",
                           // Real dates whose offset carries them past the first or last day the game holds.
                           "0001-01-01+04:00", "9999-12-31T23:00:00-02:00"}) {
    EXPECT_EQ(Orvn::ParseClockInstant(text), std::nullopt) << text;
  }
  EXPECT_EQ(Orvn::ParseClockInstant("0001-01-01Z"), std::optional<int64_t>(-62'135'596'800 * kSecond));
  EXPECT_TRUE(Orvn::IsShownInstant(-62'135'596'800 * kSecond));
  EXPECT_FALSE(Orvn::IsShownInstant(-62'135'596'800 * kSecond - 1));
}

TEST_F(ClockText, ReadsSignedShifts) {
  EXPECT_EQ(Orvn::ParseClockShift("+1d"), 86400 * kSecond);
  EXPECT_EQ(Orvn::ParseClockShift("-2h"), -7200 * kSecond);
  EXPECT_EQ(Orvn::ParseClockShift("+90s"), 90 * kSecond);
  EXPECT_EQ(Orvn::ParseClockShift("+1d12h30m"), (86400 + 12 * 3600 + 1800) * kSecond);
  EXPECT_EQ(Orvn::ParseClockShift("+3650000d"), int64_t{3650000} * 86400 * kSecond);
  // Far past any date the game shows: in microseconds such a shift wrapped round to one back.
  for (const char* text : {"1d", "+", "+d", "+1", "+1x", "+1d2", "-h3", "+99999999999d", "+1000000000d",
                           "+999999999d999999999d", "-1000000000d"}) {
    EXPECT_EQ(Orvn::ParseClockShift(text), std::nullopt) << text;
  }
}
