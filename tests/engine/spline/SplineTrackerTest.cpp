#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/spline/SplineTracker.h"
#include "tests/engine/spline/PathShapes.h"

using namespace engine;

namespace {

struct SplineTrackerTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  SplinePath* path = nullptr;
  SplineTracker* tracker = nullptr;

  void Ride(std::vector<SplinePoint> points) {
    path = &scene.CreateObject("Path").AddComponent<SplinePath>(std::move(points));
    tracker = &scene.CreateObject("Hero").AddComponent<SplineTracker>();
    tracker->SetPath(path);
  }
  Transform& hero() { return tracker->transform(); }
  // Moves the hero `distance` along its own forward, then runs one physics step.
  void StepForward(float distance) {
    hero().SetPosition(hero().position() + hero().forward() * distance);
    runtime.Step(0.02f);
  }
};

}  // namespace

TEST_F(SplineTrackerTest, KeepsItsObjectOnThePath) {
  Ride(shapes::Corner(8, 1));
  const double total = path->length();
  EXPECT_LT(Distance(hero().position(), Vector3(0, 0, 0)), 1e-5f);
  for (int i = 0; i < 100 && tracker->clampedPercent() < 0.95; ++i) {
    StepForward(0.5f);
    SplineSample on = path->Evaluate(tracker->clampedPercent());
    EXPECT_LT(Distance(hero().position(), on.position), 1e-4f);
    EXPECT_LT(Angle(hero().rotation(), on.rotation()), 0.01f);
  }
  EXPECT_GT(tracker->clampedPercent(), 0.95);
  // Moving half a unit forward each step covers about half a unit of path each step.
  EXPECT_NEAR(tracker->clampedPercent() * total / 0.5, std::round(tracker->clampedPercent() * total / 0.5), 0.1);
}

TEST_F(SplineTrackerTest, PositionAndRotationAreSwitchedSeparately) {
  Ride(shapes::Corner(8, 1));
  tracker->SetApplyRotation(false);
  hero().SetRotation(Euler(0, 45, 0));
  hero().SetPosition(path->EvaluatePosition(0.6) + Vector3(0, 2, 0));
  runtime.Step(0.02f);
  EXPECT_LT(Distance(hero().position(), path->EvaluatePosition(0.6)), 1e-3f);
  EXPECT_LT(Angle(hero().rotation(), Euler(0, 45, 0)), 1e-3f);

  tracker->SetApplyPosition(false);
  tracker->SetApplyRotation(true);
  Vector3 free = path->EvaluatePosition(0.3) + Vector3(0, 3, 0);
  hero().SetPosition(free);
  runtime.Step(0.02f);
  EXPECT_LT(Distance(hero().position(), free), 1e-6f);
  EXPECT_LT(Angle(hero().rotation(), path->Evaluate(0.3).rotation()), 0.5f);
  // The offset from the path is reported in the path's frame: 3 above.
  EXPECT_NEAR(tracker->offsetFromPath().y, 3.0f, 1e-2f);
  EXPECT_NEAR(tracker->clampedPercent(), 0.3, 1e-3);
}

TEST_F(SplineTrackerTest, OffsetIsAppliedInThePathFrame) {
  Ride(shapes::Straight(20));
  tracker->offset = Vector3(1, 0.5f, 0);
  hero().SetPosition(Vector3(0, 0, 10));
  runtime.Step(0.02f);
  EXPECT_LT(Distance(hero().position(), Vector3(1, 0.5f, 10)), 1e-4f);
}

TEST_F(SplineTrackerTest, EndReachedIsRaisedOncePerReach) {
  Ride(shapes::Straight(10));
  int reached = 0;
  tracker->onEndReached.Add([&] { ++reached; });
  tracker->SetApplyPosition(false);
  hero().SetPosition(Vector3(0, 0, 12));  // past the end
  runtime.Step(0.02f);
  runtime.Step(0.02f);
  EXPECT_EQ(reached, 1);
  EXPECT_NEAR(tracker->percent(), 1.2, 1e-6);
  EXPECT_DOUBLE_EQ(tracker->clampedPercent(), 1.0);
  hero().SetPosition(Vector3(0, 0, 5));
  runtime.Step(0.02f);
  EXPECT_FALSE(tracker->endReached());
  hero().SetPosition(Vector3(0, 0, 10));
  runtime.Step(0.02f);
  EXPECT_EQ(reached, 2);
  hero().SetPosition(Vector3(0, 0, -2));
  runtime.Step(0.02f);
  EXPECT_NEAR(tracker->percent(), -0.2, 1e-6);
}

TEST_F(SplineTrackerTest, StaysOnItsStretchWhereThePathPassesClose) {
  // A loop whose exit runs one unit beside its entry.
  Ride(shapes::Loop(6, 1));
  tracker->SetApplyPosition(false);
  const double entry = path->Project(Vector3(0, 0, 11.5f)).percent;  // run-in, just before the loop
  tracker->SetPercent(entry);
  SplineSample here = tracker->result();
  // Nudged 0.55 toward the exit leg: the exit is now a little nearer, but not clearly so.
  hero().SetPosition(here.position + Vector3(0.55f, 0, 0));
  runtime.Step(0.02f);
  EXPECT_NEAR(tracker->clampedPercent(), entry, 0.01);
  EXPECT_GT(path->Project(hero().position()).percent, 0.5);  // a plain projection would jump
  // Put right onto the exit leg, it follows.
  hero().SetPosition(path->EvaluatePosition(0.85));
  runtime.Step(0.02f);
  EXPECT_NEAR(tracker->clampedPercent(), 0.85, 1e-3);
}

TEST_F(SplineTrackerTest, SwitchesToAStretchClearlyNearer) {
  Ride(shapes::Loop(6, 1));
  tracker->SetApplyPosition(false);
  const double entry = path->Project(Vector3(0, 0, 11.5f)).percent;
  tracker->SetPercent(entry);
  // 0.9 toward the exit leg, which runs one unit beside: its nearest point there is mid-stretch,
  // but the exit is nearer by more than the switch margin, so the tracker moves onto it.
  hero().SetPosition(tracker->result().position + Vector3(0.9f, 0, 0));
  runtime.Step(0.02f);
  EXPECT_GT(tracker->clampedPercent(), 0.5);
  EXPECT_LT(Distance(tracker->result().position, hero().position()), 0.2f);
}

TEST_F(SplineTrackerTest, DetachingStopsTracking) {
  Ride(shapes::Straight(10));
  tracker->SetPath(nullptr);
  hero().SetPosition(Vector3(4, 4, 4));
  runtime.Step(0.02f);
  EXPECT_EQ(hero().position(), Vector3(4, 4, 4));
  // A destroyed path reads as none.
  tracker->SetPath(path);
  scene.Destroy(path->gameObject());
  runtime.Step(0.02f);
  EXPECT_EQ(tracker->path(), nullptr);
  hero().SetPosition(Vector3(4, 4, 4));
  runtime.Step(0.02f);
  EXPECT_EQ(hero().position(), Vector3(4, 4, 4));
}
