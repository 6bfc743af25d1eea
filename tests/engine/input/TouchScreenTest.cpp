/*
 * Feeds finger events to a TouchScreen and checks the phase, position and delta that the following
 * frames report. Events go in first, then the fixture's Frame steps the runtime and reads the
 * touches, so the number of Frame calls between events decides which phases are seen.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchScreen.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {
struct TouchScreenTest : testing::Test {
  Runtime runtime;
  TouchScreen touch;
  // Steps a frame and reads what it reports, as a component's Update would.
  std::vector<Touch> Frame() {
    runtime.Step(0.02f);
    return touch.touches();
  }
};
}  // namespace

TEST_F(TouchScreenTest, FirstTouchGoesThroughItsPhases) {
  touch.Press(0, {100, 200});
  auto f1 = Frame();
  ASSERT_EQ(f1.size(), 1u);
  EXPECT_EQ(f1[0].phase, TouchPhase::Began);
  EXPECT_EQ(f1[0].deltaPosition, Vector2(0, 0));

  touch.Move(0, {130, 200});
  // Both moves fall within one frame and merge into one delta from the last reported position:
  // (100, 200) to (150, 210) gives (50, 10).
  touch.Move(0, {150, 210});
  auto f2 = Frame();
  EXPECT_EQ(f2[0].phase, TouchPhase::Moved);
  EXPECT_EQ(f2[0].deltaPosition, Vector2(50, 10));
  EXPECT_EQ(f2[0].previousPosition(), Vector2(100, 200));

  auto f3 = Frame();
  EXPECT_EQ(f3[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(f3[0].deltaPosition, Vector2(0, 0));

  touch.Release(0);
  auto f4 = Frame();
  ASSERT_EQ(f4.size(), 1u);
  EXPECT_EQ(f4[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(Frame().empty());
}

TEST_F(TouchScreenTest, ATapBetweenTwoFramesIsStillSeen) {
  touch.Press(3, {10, 10});
  touch.Release(3);
  auto f1 = Frame();
  ASSERT_EQ(f1.size(), 1u);
  EXPECT_EQ(f1[0].phase, TouchPhase::Began);
  EXPECT_EQ(touch.touchCount(), 1);  // reads within one frame agree
  // The release was fed before the first frame, yet is held back until the second, so Began and
  // Ended each get a frame.
  auto f2 = Frame();
  ASSERT_EQ(f2.size(), 1u);
  EXPECT_EQ(f2[0].phase, TouchPhase::Ended);
  EXPECT_EQ(touch.touchCount(), 1);
  EXPECT_EQ(Frame().size(), 0u);
}

TEST_F(TouchScreenTest, EventsForFingersThatAreNotDownAreIgnored) {
  touch.Move(0, {5, 5});
  touch.Release(0);
  EXPECT_TRUE(Frame().empty());
  touch.Press(0, {1, 1});
  // The repeated press is dropped and does not act as a move: the position stays (1, 1).
  touch.Press(0, {9, 9});  // already down
  touch.Press(1, {2, 2});
  auto f = Frame();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].position, Vector2(1, 1));
  EXPECT_EQ(f[1].fingerId, 1);
  touch.CancelAll();
  auto g = Frame();
  EXPECT_EQ(g[0].phase, TouchPhase::Canceled);
  EXPECT_EQ(g[1].phase, TouchPhase::Canceled);
}
