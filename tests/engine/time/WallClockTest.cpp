/*
 * Checks a process-wide clock in both its modes: started at a fixed time, it moves only by frames
 * and explicit calls, while in system mode it follows the machine's time plus whatever shift was
 * added.
 */
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

namespace {

struct WallClockTest : testing::Test {
  // The clock is static state, so a test that left it pinned would pass its fixed time on to the
  // next test.
  void TearDown() override { engine::WallClock::UseSystem(); }
};

TEST_F(WallClockTest, PinnedClockAdvancesOnlyWithFrames) {
  engine::WallClock::StartAt(1'000'000);
  EXPECT_TRUE(engine::WallClock::FollowsGameTime());
  EXPECT_EQ(engine::WallClock::NowUnixMicros(), 1'000'000);
  // Sixty frames of 1/60 s add up to one second exactly, with no drift from rounding.
  for (int i = 0; i < 60; ++i) engine::WallClock::OnFrame(1.0 / 60.0);
  EXPECT_EQ(engine::WallClock::NowUnixMicros(), 2'000'000);
}

TEST_F(WallClockTest, SetAndAdvanceMoveEitherMode) {
  engine::WallClock::StartAt(5'000'000);
  engine::WallClock::Advance(-3'000'000);  // backwards is legal
  EXPECT_EQ(engine::WallClock::NowUnixMicros(), 2'000'000);
  engine::WallClock::Set(42);
  EXPECT_EQ(engine::WallClock::NowUnixMicros(), 42);

  engine::WallClock::UseSystem();
  const int64_t day = 86'400'000'000;
  engine::WallClock::Advance(day);
  const int64_t shifted = engine::WallClock::NowUnixMicros() - engine::WallClock::SystemUnixMicros();
  EXPECT_NEAR(static_cast<double>(shifted), static_cast<double>(day), 5e6);
  // Ten seconds is twice the tolerance below, so a frame that did count here would fail the check.
  engine::WallClock::OnFrame(10.0);  // the system clock ignores frames
  EXPECT_NEAR(static_cast<double>(engine::WallClock::NowUnixMicros() - engine::WallClock::SystemUnixMicros()),
              static_cast<double>(day), 5e6);
}

}  // namespace
