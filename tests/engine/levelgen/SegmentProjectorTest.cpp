/*
 * Checks how a SegmentProjector finds the level segment its object is on, and how it reports that
 * through events, percentages and the generator's entered index. The fixture generates a
 * four-segment level, puts the generator in the static current slot and adds the projector to a
 * second object. The tests then place that object on a segment's path, step the runtime and read
 * the results.
 */
#include <gtest/gtest.h>

#include "engine/levelgen/SegmentProjector.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/levelgen/KitFixtures.h"

using namespace engine;

namespace {

struct SegmentProjectorTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  kit::Templates t;
  LevelGenerator* generator = nullptr;
  SegmentProjector* projector = nullptr;
  std::vector<std::string> events;

  void SetUp() override {
    generator = &scene.CreateObject("Generator").AddComponent<LevelGenerator>();
    generator->levels.push_back({"Main", {kit::List("Body", {&t.straight, &t.loop, &t.right, &t.straight})}});
    generator->StartGeneration();
    LevelGenerator::SetCurrent(generator);  // the projector finds it through the slot
    projector = &scene.CreateObject("Hero").AddComponent<SegmentProjector>();
    projector->onSegmentEnter.Add([&](GameObject& o, LevelSegment& s) {
      events.push_back(o.name() + " enter " + std::to_string(s.index()));
    });
    projector->onSegmentExit.Add([&](GameObject& o, LevelSegment& s) {
      events.push_back(o.name() + " exit " + std::to_string(s.index()));
    });
  }
  // The slot is static and outlives the fixture, so it is cleared before the runtime member goes.
  void TearDown() override { LevelGenerator::SetCurrent(nullptr); }
  // Evaluates the segment's own path, so the object lands exactly on it, then steps one frame so
  // the projector sees the move.
  void PutAt(int segment, double percent) {
    projector->transform().SetPosition(generator->SegmentAt(segment)->Evaluate(percent).position);
    runtime.Step(0.02f);
  }
};

}  // namespace

TEST_F(SegmentProjectorTest, ReportsEnteringAndLeavingSegments) {
  EXPECT_EQ(generator->enteredSegmentIndex(), -1);
  PutAt(0, 0.5);
  // Still on segment 0, so this adds no event.
  PutAt(0, 0.9);
  PutAt(1, 0.3);
  PutAt(1, 0.8);  // round the loop, where its exit passes its entry
  PutAt(2, 0.5);
  std::vector<std::string> expected = {"Hero enter 0", "Hero exit 0", "Hero enter 1", "Hero exit 1", "Hero enter 2"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(generator->projector(), projector);
  EXPECT_EQ(generator->enteredSegmentIndex(), 2);
  EXPECT_NEAR(projector->segmentPercent(), 0.5, 1e-4);
}

TEST_F(SegmentProjectorTest, AJunctionBelongsToTheSegmentAhead) {
  // The end of segment 2 is also the start of segment 3, which wins with percent 0.
  PutAt(2, 1.0);
  EXPECT_EQ(projector->currentSegmentIndex(), 3);
  EXPECT_NEAR(projector->segmentPercent(), 0.0, 1e-6);
}

TEST_F(SegmentProjectorTest, PercentRunsAlongTheWholeLevel) {
  double total = 0.0;
  for (const Ref<LevelSegment>& s : generator->segments()) total += s->length();
  PutAt(2, 0.5);
  // Two whole segments plus half of the third, as a share of the summed length.
  double expected = (generator->SegmentAt(0)->length() + generator->SegmentAt(1)->length() +
                     0.5 * generator->SegmentAt(2)->length()) /
                    total;
  EXPECT_NEAR(projector->percent(), expected, 1e-4);
}

TEST_F(SegmentProjectorTest, FarFromEveryPathIsOnNone) {
  projector->maxDistance = 3.0;
  PutAt(2, 0.5);
  // Ten units below the path, well past the limit of 3.
  projector->transform().SetPosition(projector->transform().position() + Vector3(0, -10, 0));
  runtime.Step(0.02f);
  EXPECT_EQ(projector->currentSegment(), nullptr);
  EXPECT_EQ(generator->enteredSegmentIndex(), -1);
  ASSERT_NE(projector->lastSegment(), nullptr);
  EXPECT_EQ(projector->lastSegment()->index(), 2);
  EXPECT_EQ(events.back(), "Hero exit 2");
}
