/*
 * Tests the parts around a level one by one: mapping a level number to a settings slot and world,
 * placing gems on markers, stretching ramps, and showing the distance travelled. Fixtures for
 * components that compute on activation build them on an inactive object, fill in the fields and
 * then activate it. Random draws and speeds are scripted, so the expected numbers can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/level/GemsBuilder.h"
#include "game/level/LevelSystem.h"
#include "game/level/RampExtender.h"
#include "game/level/UpdateSplineDistanceTravelled.h"
#include "tests/game/level/LevelRig.h"

using namespace engine;
using levelrig::LevelRig;

namespace {

// The settings live in a deque because adding to its end does not move existing elements; the
// collection holds pointers to them, which a growing vector would leave dangling.
struct LevelSlots : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  LevelSettingsCollection slots;
  std::deque<LevelSettings> settings;
  Orvn::IntVariable level, world;

  LevelSystem& System(int32_t startLevel, int slotCount = 20) {
    for (int i = 0; i < slotCount; ++i) {
      LevelSettings& s = settings.emplace_back();
      // The last of every five slots is a gem rush, so slot 19, used by level 20, is one.
      s.levelType = i % 5 == 4 ? LevelType::GemRush : LevelType::Obstacles;
      slots.Add(&s);
    }
    level.Value(startLevel);
    GameObject& o = scene.CreateObject("LevelSystem");
    // The object stays inactive until the references are set, since the system computes the world
    // index as it becomes active.
    o.SetActive(false);
    LevelSystem& system = o.AddComponent<LevelSystem>();
    system.segmentedLevel = &slots;
    system.currentLevel = Orvn::BaseReference<int32_t>(level);
    system.currentWorldIndex = Orvn::BaseReference<int32_t>(world);
    o.SetActive(true);
    return system;
  }
};

// Levels count from 1 and slots from 0, so with 20 slots the slot is (level - 1) % 20 and the
// world (level - 1) / 20. Level 41 gives 40, hence slot 0 and world 2. The previous slot wraps
// backwards, from 0 to 19, even for level 1.
TEST_F(LevelSlots, SlotsRepeatAndWorldsCount) {
  LevelSystem& system = System(1);
  struct Case {
    int32_t level, slot, previous, world;
  };
  for (const Case c : {Case{1, 0, 19, 0}, Case{2, 1, 0, 0}, Case{20, 19, 18, 0}, Case{21, 0, 19, 1}, Case{40, 19, 18, 1},
                       Case{41, 0, 19, 2}}) {
    system.SetLevel(c.level);
    EXPECT_EQ(system.SegmentedLevelIndex(), c.slot) << "level " << c.level;
    EXPECT_EQ(system.PreviousSegmentedLevelIndex(), c.previous) << "level " << c.level;
    EXPECT_EQ(system.SegmentedLevelIterations(), c.world) << "level " << c.level;
    EXPECT_EQ(system.CurrentLevelSettings(), &settings[static_cast<size_t>(c.slot)]);
  }
  EXPECT_EQ(system.SegmentsPerLevel(), 20);
}

TEST_F(LevelSlots, WorldIndexFollowsOnlyRealChanges) {
  LevelSystem& system = System(20);
  EXPECT_EQ(world.Value(), 0);  // computed when created
  EXPECT_EQ(system.CurrentLevelType(), LevelType::GemRush);
  system.LevelUp();
  EXPECT_EQ(system.CurrentLevel(), 21);
  EXPECT_EQ(world.Value(), 1);
  // The 7 could not come from level 21, whose world is 1, so its survival shows that nothing was
  // recomputed.
  world.Value(7);  // someone else wrote it; setting the same level leaves it
  system.SetLevel(21);
  EXPECT_EQ(world.Value(), 7);
}

// With an empty collection the slot and world formulas would divide by zero; the system has to
// answer 0 for both and give null settings.
TEST_F(LevelSlots, NoSlotsGiveNoSettings) {
  LevelSystem& system = System(5, 0);
  EXPECT_EQ(system.CurrentLevelSettings(), nullptr);
  EXPECT_EQ(system.SegmentedLevelIndex(), 0);
  EXPECT_EQ(world.Value(), 0);
}

// Draws answered from a script.
class ScriptedNext final : public Randomizer {
 public:
  float next = 0.0f;
  int draws = 0;
  float Range(float min, float max) override { return min; }
  int32_t Range(int32_t min, int32_t max) override { return min; }
  // Counts the calls as well as answering them, which lets a test tell one draw per segment from
  // one per gem.
  float Next() override {
    ++draws;
    return next;
  }
};

struct GemsBuilderTest : testing::Test {
  LevelRig rig;
  ScriptedNext draws;
  Orvn::IntVariable level;
  std::vector<GemsBuilder*> builders;
  // The lambda runs for each copy made of this template, giving it a builder with three markers 5
  // units apart and recording that builder. The list therefore follows creation order, which the
  // per-segment expectations rely on.
  const Prefab& withBuilder = rig.templates.emplace_back(Prefab{"Gemmed", [this](GameObject& root) {
    root.AddComponent<LevelSegmentCore>();
    root.AddComponent<SplinePath>(levelrig::StraightPoints(20.0f));
    GameObject& holder = rig.scene.CreateObject("Gems", &root.transform());
    GemsBuilder& b = holder.AddComponent<GemsBuilder>();
    b.gemPrefab = &rig.gem;
    b.randomizer = &draws;
    b.currentLevel = Orvn::BaseReference<int32_t>(level);
    for (int i = 0; i < 3; ++i)
      rig.scene.CreateObject("Marker", &holder.transform()).transform().SetLocalPosition(Vector3(0, 0.5f, 5.0f * i));
    builders.push_back(&b);
  }});

  // Gems placed per segment of a five-segment level.
  std::vector<int> Build(int32_t currentLevel, float draw, bool testMode = false) {
    level.Value(currentLevel);
    draws.next = draw;
    // Drops the pointers of an earlier build so that the result covers this level alone.
    builders.clear();
    LevelGeneratorVariable& g = rig.Generator(withBuilder, 3);
    g.Value()->testMode = testMode;
    // The generation finishes inside this call, so the counts can be read right after it. Test
    // mode must be set before.
    g.Value()->StartGeneration();
    std::vector<int> spawned;
    for (GemsBuilder* b : builders) spawned.push_back(b->GemsSpawned());
    return spawned;
  }
};

TEST_F(GemsBuilderTest, FirstTwoLevelsEarlySegmentsAndTheDrawDecide) {
  struct Case {
    int32_t level;
    float draw;
    bool testMode;
    std::vector<int> expected;
  };
  // From level 3 on, a draw up to and including 0.5 places the gems, so 0.5 passes and 0.51 does
  // not. The first two segments are stricter: 0.01 already leaves them empty while the later three
  // are filled.
  const Case cases[] = {
      {1, 0.0f, false, {0, 0, 0, 0, 0}},  // no builder gems in levels 1 and 2
      {2, 0.0f, false, {0, 0, 0, 0, 0}},
      {1, 0.99f, true, {3, 3, 3, 3, 3}},  // a test build places everything
      {3, 0.0f, false, {3, 3, 3, 3, 3}},  // segments 0 and 1 only on a draw of exactly 0
      {3, 0.01f, false, {0, 0, 3, 3, 3}},
      {3, 0.5f, false, {0, 0, 3, 3, 3}},
      {3, 0.51f, false, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " draw " << c.draw << " test " << c.testMode);
    EXPECT_EQ(Build(c.level, c.draw, c.testMode), c.expected);
  }
}

TEST_F(GemsBuilderTest, GemsSitOnTheirMarkersAndDrawOncePerSegment) {
  draws.draws = 0;
  Build(5, 0.0f);
  // Five segments with three markers each make five draws, not fifteen, so a segment gets all its
  // gems or none.
  EXPECT_EQ(draws.draws, 5);
  const Transform& holder = builders[2]->transform();
  for (Transform* marker : holder.children()) {
    ASSERT_EQ(marker->children().size(), 1u);
    EXPECT_NEAR(glm::length(marker->children()[0]->position() - marker->position()), 0.0f, 1e-5f);
  }
}

struct RampExtenderTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  LevelSettings settings;

  // The ramp is returned inactive, so the stretch that runs on activation cannot move points
  // before a test has set its speed source or read the starting positions.
  RampExtender& Ramp(int pointsToExtend) {
    GameObject& o = scene.CreateObject("Ramp");
    o.SetActive(false);
    RampExtender& r = o.AddComponent<RampExtender>();
    r.spline = &o.AddComponent<SplinePath>(std::vector<SplinePoint>{
        {Vector3(0, 0, 0)}, {Vector3(0, 0, 5)}, {Vector3(0, 1, 10)}, {Vector3(0, 2, 15)}, {Vector3(0, 2, 20)}});
    r.exitPoint = &scene.CreateObject("Exit", &o.transform()).transform();
    r.numberOfPointsToExtend = pointsToExtend;
    r.currentLevelSettings = LevelSettingsReference(Ref<LevelSettings>(&settings));
    return r;
  }
};

TEST_F(RampExtenderTest, MovesOnlyTheLastPointsAlongTheEnd) {
  RampExtender& r = Ramp(2);
  const std::vector<SplinePoint> before = r.spline->GetPoints();
  // The direction is read before extending because moving the end points changes the curve it is
  // taken from.
  const Vector3 direction = r.spline->Evaluate(1.0).forward;
  r.Extend(4.0f);
  const std::vector<SplinePoint> after = r.spline->GetPoints();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(after[i].position, before[i].position) << i;
  for (size_t i = 3; i < 5; ++i) EXPECT_NEAR(glm::length(after[i].position - (before[i].position + direction * 4.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(r.exitPoint->position() - after[4].position), 0.0f, 1e-5f);

  // Asking for 9 of 5 points must be cut to 5; the first point moving shows that the whole spline
  // was shifted.
  RampExtender& all = Ramp(9);  // more than it has: all of them
  const std::vector<SplinePoint> start = all.spline->GetPoints();
  all.Extend(1.0f);
  EXPECT_NE(all.spline->GetPoint(0).position, start[0].position);
}

TEST_F(RampExtenderTest, DistanceFollowsTheLevelsRampMode) {
  RampExtender& r = Ramp(2);
  r.heroDefaultSpeed = Orvn::BaseReference<float>(32.5f);  // halfway from 15 to 50
  r.distanceOverSpeed = Orvn::BaseReference<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 2));
  settings.rampExtrusionMode = RampExtrusionMode::UseBaseSpeed;
  // The speed lies (32.5 - 15) / (50 - 15) = 0.5 along the range, where the curve gives 1. That is
  // multiplied by 2.6 and by the 17.5 above the lower speed, giving 45.5. Below 15, as with 10
  // next, the distance is 0.
  EXPECT_NEAR(r.ExtensionDistance(), 1.0f * 2.6f * 17.5f, 1e-4f);
  r.heroDefaultSpeed = Orvn::BaseReference<float>(10.0f);
  EXPECT_FLOAT_EQ(r.ExtensionDistance(), 0.0f);

  settings.rampExtrusionMode = RampExtrusionMode::UseLevelBasedSpeedIncrements;
  // Adding the level to 19 exposes which level was passed in: anything above 0 would raise the
  // speed past 19 and give a distance other than 0.
  r.currentSpeedIncrement = [](int32_t level) { return 19.0f + static_cast<float>(level); };
  EXPECT_FLOAT_EQ(r.ExtensionDistance(), 0.0f);  // no generator: level 0, speed 19
  r.currentSpeedIncrement = [](int32_t) { return 23.0f; };
  // The distance here fits 2.75 per unit of speed above 19, so 23 gives 4 * 2.75 = 11.
  EXPECT_FLOAT_EQ(r.ExtensionDistance(), 11.0f);
}

TEST_F(RampExtenderTest, StretchesWhenTheRampIsCreated) {
  settings.rampExtrusionMode = RampExtrusionMode::UseLevelBasedSpeedIncrements;
  RampExtender& r = Ramp(1);
  r.currentSpeedIncrement = [](int32_t) { return 21.0f; };
  const Vector3 end = r.spline->GetPoint(4).position;
  r.gameObject().SetActive(true);
  // A speed of 21 is 2 above 19, so the last point moves 2 * 2.75 = 5.5.
  EXPECT_NEAR(glm::length(r.spline->GetPoint(4).position - end), 5.5f, 1e-4f);
}

TEST(UpdateSplineDistanceTravelled, ShowsFifthsOfTheWorldLength) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& pathObject = scene.CreateObject("Path");
  SplinePath& path = pathObject.AddComponent<SplinePath>(levelrig::StraightPoints(100.0f));
  GameObject& hero = scene.CreateObject("Hero");
  hero.transform().SetPosition(Vector3(0, 0, 25));
  SplineTracker& tracker = hero.AddComponent<SplineTracker>();
  // The tracker must only project the hero onto the path; if it also moved the hero, the positions
  // set by this test would be overwritten.
  tracker.SetApplyPosition(false);
  tracker.SetPath(&path);
  Orvn::IntVariable out;
  LogCapture log;
  hero.SetActive(false);
  UpdateSplineDistanceTravelled& d = hero.AddComponent<UpdateSplineDistanceTravelled>();
  d.projector = &tracker;
  d.outDistanceTravelled = Orvn::BaseReference<int32_t>(out);
  hero.SetActive(true);
  // The total is taken on activation from what lies ahead of the hero: (100 - 25) / 5 = 15.
  EXPECT_NEAR(d.totalDistance, 15.0f, 1e-3f);
  EXPECT_TRUE(log.Contains("[UpdateSplineDistanceTravelled] - Total Distance: 15"));
  hero.transform().SetPosition(Vector3(0, 0, 63));
  runtime.Step(0.02f);  // one physics step projects the hero, then the frame shows it
  // The shown value counts from the start of the path, 63 / 5 = 12.6, and is rounded; cutting off
  // the fraction would give 12.
  EXPECT_EQ(out.Value(), 13);  // 12.6 to the nearest
}

}  // namespace
