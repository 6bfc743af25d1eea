/*
 * Loads small levels through a shared rig and checks what the loader leaves behind: the joined
 * path, gem and heart counts, water height, theme, key, and the order of its event and callback. A
 * load drives the level's generator, and the tests read the outcome back from the rig's
 * collections and shared variables. A normal generator asked for n segments yields n + 2 here,
 * which is where the expected totals come from. Replaced objects stay in the collections until the
 * frame ends, so several tests step the runtime before they count.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelLoader.h"
#include "game/level/SplineMerge.h"
#include "tests/game/level/LevelRig.h"

using namespace engine;
using levelrig::LevelRig;
using levelrig::SegmentShape;
using levelrig::StraightPoints;

namespace {

// A fixed theme list and a record of what the loader asked for.
class RecordingLook final : public ILevelLook {
 public:
  int themeCount = 3;
  bool permanent = false;
  std::vector<int> applied;
  // Starts far above any height these levels give, so a loader that never reports the water level
  // cannot match the expected value by chance.
  float waterY = 1e9f;

  bool CurrentThemeIsPermanent() const override { return permanent; }
  int ThemeCount(const DataAsset&) const override { return themeCount; }
  // Indices are kept in call order, so back() is the theme of the latest load and an unchanged
  // size shows that no theme was applied.
  void ApplyLevelTheme(const DataAsset&, int index) override { applied.push_back(index); }
  void SetWaterY(float y) override { waterY = y; }
};

// The rig is declared before the template because members are initialised in declaration order and
// the rig makes the template. A straight segment is 20 units long with three path points and one
// gem, so expected lengths, points and gems are multiples of the segment count.
struct LevelLoaderTest : testing::Test {
  LevelRig rig;
  const Prefab& straight = rig.Template("Straight", {StraightPoints(20.0f), 1});
};

TEST_F(LevelLoaderTest, LoadsJoinsAndDressesALevel) {
  LevelSettings& s = rig.Settings(rig.Generator(straight, 2), LevelType::GemRush);
  s.endOfLevelRewardAmount = 50.0f;
  s.spawnKey = Orvn::BaseReference<bool>(true);
  bool called = false;
  int raised = 0;
  // The event is static and the handler captures locals by reference, so it must be removed before
  // this test returns; otherwise a load in a later test would write to dead variables.
  const int id = LevelLoader::onLevelLoaded.Add([&](LevelLoader& l) {
    ++raised;
    EXPECT_FALSE(called) << "the event comes before the callback";
    EXPECT_EQ(&l, rig.loader);
  });
  rig.loader->LoadLevel(&s, 4, [&] { called = true; });
  LevelLoader::onLevelLoaded.Remove(id);

  // Everything is built at once, so the load finishes inside the call.
  EXPECT_TRUE(called);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(rig.loader->LoadedLevel(), &s);
  EXPECT_EQ(rig.loader->CurrentLevelIndex(), 4);
  EXPECT_EQ(rig.loader->CurrentLevelType(), LevelType::GemRush);
  EXPECT_EQ(rig.ActiveGenerator().startLevel, 4);
  EXPECT_EQ(LevelGenerator::Current(), &rig.ActiveGenerator());

  // Four segments of three points each, end to end, both junction points kept.
  ASSERT_EQ(rig.segments.Count(), 4u);
  ASSERT_EQ(rig.levelPath->pointCount(), 12u);
  EXPECT_NEAR(rig.levelPath->length(), 80.0, 1e-3);
  // Index 11 is the last of the twelve points, and 4 * 20 puts it at z = 80.
  EXPECT_NEAR(rig.levelPath->GetPoint(11).position.z, 80.0f, 1e-4);
  // The float 0.98f widened to double is further from the double literal 0.98 than
  // EXPECT_DOUBLE_EQ tolerates, so the cast has to stay.
  EXPECT_DOUBLE_EQ(rig.levelPath->samplingPrecision(), static_cast<double>(0.98f));

  EXPECT_EQ(rig.loader->GemInstances.size(), 4u);
  EXPECT_FLOAT_EQ(rig.loader->totalGemsInLevel.Value(), 4.0f);
  EXPECT_FLOAT_EQ(rig.loader->loadedLevelGemRewardAmount.Value(), 50.0f);
  // The flat path lies at height 0 and the water 20 units below it.
  EXPECT_FLOAT_EQ(rig.loader->waterLevel.Value(), -20.0f);

  // The key sits at the start of the last segment, as its child.
  LevelSegment* last = rig.ActiveGenerator().segments().back().Get();
  GameObject* key = nullptr;
  // The spawned key is found by name among the segment's direct children, so a key parented
  // anywhere else leaves the pointer null and stops the test at the assertion.
  for (Transform* c : last->transform().children())
    if (c->gameObject().name() == "Key(Clone)") key = &c->gameObject();
  ASSERT_NE(key, nullptr);
  // Three segments of 20 units come before the last one, so its start is at z = 60.
  EXPECT_NEAR(glm::length(key->transform().position() - Vector3(0, 0, 60)), 0.0f, 1e-4f);
}

TEST_F(LevelLoaderTest, EndlessLevelsStartAtKitLevelZero) {
  struct Case {
    LevelType type;
    int32_t index;
    int expectedStart;
  };
  // Index 7 separates the two rules: an endless level starts at 0 whatever index was asked for,
  // while the obstacle level starts at 7 itself. The generator's type has to be switched along
  // with the level's type.
  for (const Case c : {Case{LevelType::Endless, 7, 0}, Case{LevelType::Obstacles, 7, 7}, Case{LevelType::GemRush, 0, 0}}) {
    LevelSettings& s = rig.Settings(rig.Generator(straight, 1, c.type == LevelType::Endless ? GenerationType::Endless
                                                                                          : GenerationType::Normal),
                                    c.type);
    ASSERT_EQ(rig.Load(s, c.index), 1);
    EXPECT_EQ(rig.ActiveGenerator().startLevel, c.expectedStart) << LevelTypeName(c.type);
  }
}

// The first load is held open by generating one segment per frame, which leaves time for a second
// request. That request must log a warning and change nothing: its callback never runs, the event
// is raised once, and the index stays that of the first load.
TEST_F(LevelLoaderTest, SecondLoadWhileOneRunsIsRefused) {
  LevelGeneratorVariable& g = rig.Generator(straight, 4);
  g.Value()->segmentsPerFrame = 1;  // generation spans frames
  LevelSettings& s = rig.Settings(g);
  LogCapture log;
  int loaded = 0;
  const int id = LevelLoader::onLevelLoaded.Add([&](LevelLoader&) { ++loaded; });
  rig.loader->LoadLevel(&s, 0);
  ASSERT_TRUE(rig.loader->IsLoading());
  bool secondCalled = false;
  rig.loader->LoadLevel(&s, 1, [&] { secondCalled = true; });
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LevelLoader] - a level is loading already"));
  // The bound of 20 frames turns a load that never finishes into a failed expectation instead of a
  // hang.
  for (int i = 0; i < 20 && rig.loader->IsLoading(); ++i) rig.runtime.Step(1.0f / 60.0f);
  LevelLoader::onLevelLoaded.Remove(id);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(secondCalled);
  EXPECT_EQ(rig.loader->CurrentLevelIndex(), 0);
  // Once done, a new load is taken.
  EXPECT_EQ(rig.Load(s, 1), 1);
}

// Two loads run without a frame between them, so objects of both levels exist when the second one
// counts. A count over everything alive would give 6 gems and 18 points; the right result is 3 and
// 9.
TEST_F(LevelLoaderTest, ReloadCountsOnlyTheNewLevel) {
  LevelSettings& s = rig.Settings(rig.Generator(straight, 1), LevelType::GemRush);
  ASSERT_EQ(rig.Load(s, 0), 1);
  // The old segments and gems are still there (destroyed at the end of the frame).
  ASSERT_EQ(rig.Load(s, 1), 1);
  EXPECT_EQ(rig.loader->GemInstances.size(), 3u);
  EXPECT_FLOAT_EQ(rig.loader->totalGemsInLevel.Value(), 3.0f);
  EXPECT_EQ(rig.levelPath->pointCount(), 9u);
  // The frame's end removes the first level's objects, after which the collections agree with the
  // loader's own counts.
  rig.runtime.Step(1.0f / 60.0f);
  EXPECT_EQ(rig.segments.Count(), 3u);
  EXPECT_EQ(rig.collectables.Count(), 3u);
}

// With three gems in the level, switching the event on turns all three into hearts and the gem
// total drops to 0; switching it off restores 3. Writing the value it already has must not convert
// or subtract a second time, which is why true is written twice.
TEST_F(LevelLoaderTest, SeasonalHeartsComeAndGo) {
  LevelSettings& s = rig.Settings(rig.Generator(straight, 1), LevelType::GemRush);
  rig.vdEvent.Value(true);
  ASSERT_EQ(rig.Load(s, 0), 1);
  EXPECT_EQ(rig.loader->HeartCount(), 3);
  EXPECT_FLOAT_EQ(rig.loader->totalGemsInLevel.Value(), 0.0f);

  rig.vdEvent.Value(true);  // the event was on already: nothing more
  EXPECT_EQ(rig.loader->HeartCount(), 3);
  EXPECT_FLOAT_EQ(rig.loader->totalGemsInLevel.Value(), 0.0f);

  rig.vdEvent.Value(false);
  EXPECT_EQ(rig.loader->HeartCount(), 0);
  EXPECT_FLOAT_EQ(rig.loader->totalGemsInLevel.Value(), 3.0f);
  // The removed hearts leave the collection at the end of the frame; before this step they could
  // still be counted beside the restored gems.
  rig.runtime.Step(1.0f / 60.0f);
  EXPECT_EQ(rig.collectables.Count(), 3u);

  rig.vdEvent.Value(true);
  rig.vdEvent.Value(true);
  EXPECT_EQ(rig.loader->HeartCount(), 3);
  EXPECT_FLOAT_EQ(rig.loader->totalGemsInLevel.Value(), 0.0f);
}

// A heart stands where the gem it replaced stood, not at its segment's start under the hero.
TEST_F(LevelLoaderTest, HeartsTakeTheGemsPlaces) {
  const Prefab& loose = rig.Template("Loose", {StraightPoints(20.0f), 3, true});
  LevelSettings& s = rig.Settings(rig.Generator(loose, 1), LevelType::GemRush);
  ASSERT_EQ(rig.Load(s, 0), 1);
  // Positions are sorted because replacing gems may change the order of the collection, and what
  // matters is the set of places.
  auto places = [&] {
    std::vector<float> z;
    for (const engine::Ref<Collectable>& c : rig.collectables)
      if (c) z.push_back(c->transform().position().z);
    std::sort(z.begin(), z.end());
    return z;
  };
  const std::vector<float> gems = places();
  // Without this, two empty lists would compare equal and the test would prove nothing.
  ASSERT_FALSE(gems.empty());
  rig.vdEvent.Value(true);
  rig.runtime.Step(1.0f / 60.0f);
  EXPECT_GT(rig.loader->HeartCount(), 0);
  EXPECT_EQ(places(), gems);
}

// Three segments with three gems give nine, enough to pass the limit of four hearts. GemInstances
// still has nine entries afterwards, so its size can't be used to tell how many gems were turned
// into hearts.
TEST_F(LevelLoaderTest, AtMostFourHeartsAndOnlyGemRushCountsGems) {
  const Prefab& rich = rig.Template("Rich", {StraightPoints(20.0f), 3});
  LevelSettings& s = rig.Settings(rig.Generator(rich, 1), LevelType::Obstacles);
  // No count can be negative, so finding -1 after the load shows that the total was not written at
  // all.
  rig.loader->totalGemsInLevel.Value(-1.0f);
  rig.vdEvent.Value(true);
  ASSERT_EQ(rig.Load(s, 0), 1);
  EXPECT_EQ(rig.loader->HeartCount(), 4);
  EXPECT_EQ(rig.loader->GemInstances.size(), 9u);
  EXPECT_FLOAT_EQ(rig.loader->totalGemsInLevel.Value(), -1.0f);  // not a gem-rush level
}

// The path dips 3 units below 0, so the water belongs at -3 - 20 = -23. The shared variable and
// the theme controller must both receive that height.
TEST_F(LevelLoaderTest, WaterSitsTwentyUnitsUnderTheLowestPoint) {
  const Prefab& dip = rig.Template("Dip", {levelrig::DipPoints(20.0f, 3.0f), 0});
  RecordingLook look;
  rig.loader->themeController = &look;
  ASSERT_EQ(rig.Load(rig.Settings(rig.Generator(dip, 1)), 0), 1);
  EXPECT_FLOAT_EQ(rig.loader->waterLevel.Value(), -23.0f);
  EXPECT_FLOAT_EQ(look.waterY, -23.0f);
}

TEST_F(LevelLoaderTest, ThemeFollowsTheWorldIndexWrappedAndPermanentStays) {
  RecordingLook look;
  rig.loader->themeController = &look;
  DataAsset themes;
  LevelSettings& s = rig.Settings(rig.Generator(straight, 1));
  s.themes = &themes;
  // With three themes, 7 wraps to 1 and 3 to 0. The -1 case needs care because % in C++ keeps the
  // sign and gives -1, which must be lifted to 2 to be a valid index.
  for (const auto& [world, expected] : {std::pair{7, 1}, std::pair{-1, 2}, std::pair{3, 0}, std::pair{2, 2}}) {
    rig.worldIndex.Value(world);
    ASSERT_EQ(rig.Load(s, 0), 1);
    EXPECT_EQ(rig.loader->ThemeIndexHandler(world), expected) << "world " << world;
    EXPECT_EQ(look.applied.back(), expected) << "world " << world;
  }
  // A permanent theme stays in place: the load applies nothing, and the loader reports -1 as its
  // applied index.
  look.permanent = true;
  const size_t before = look.applied.size();
  ASSERT_EQ(rig.Load(s, 0), 1);
  EXPECT_EQ(look.applied.size(), before);
  EXPECT_EQ(rig.loader->AppliedThemeIndex(), -1);
}

struct SwappedSequences : LevelLoaderTest {
  const Prefab& finish = rig.Template("Eolm", {StraightPoints(30.0f), 0});

  // Counts what the kit asked of it.
  struct Short final : CustomSequence {
    const Prefab* segment = nullptr;
    int initialized = 0;
    // The same sequence object serves several loads and Next() marks it done, so the state must be
    // reset here or a later load would find it already finished.
    void Initialize() override {
      ResetSequenceState();
      ++initialized;
    }
    const Prefab* Next() override {
      // Marking the sequence done on the first call limits it to one segment per run.
      SetDone();
      return segment;
    }
  } shortSequence;

  static std::vector<std::string> Built(const LevelGenerator& g) {
    std::vector<std::string> names;
    for (const Ref<LevelSegment>& seg : g.segments()) names.push_back(seg->prefab()->name);
    return names;
  }
};

TEST_F(SwappedSequences, EndOfLevelAreaAndShortLevelFollowTheFlagsPerLoad) {
  struct Case {
    LevelLoader::RemoteFlags flags;
    LevelType type;
    bool supportsEolm;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> plain = {"Straight", "Straight", "Straight", "Straight"};
  // The default-length flag swaps the last segment and keeps four in total, provided the level
  // supports the area and, with the gem-rush flag, is of that type. The shorter-length flag also
  // puts one Short segment in place of the two middle ones, giving three; that part applies even
  // when the level does not support the area.
  const Case cases[] = {
      {{.eolmDefaultLength = true}, LevelType::Obstacles, true, {"Straight", "Straight", "Straight", "Eolm"}},
      {{.eolmDefaultLength = true}, LevelType::Obstacles, false, plain},
      {{}, LevelType::Obstacles, true, plain},
      {{.eolmDefaultLength = true, .eolmOnlyGemRush = true}, LevelType::Obstacles, true, plain},
      {{.eolmDefaultLength = true, .eolmOnlyGemRush = true}, LevelType::GemRush, true, {"Straight", "Straight", "Straight", "Eolm"}},
      {{.eolmShorterLength = true}, LevelType::Obstacles, true, {"Straight", "Short", "Eolm"}},
      {{.eolmShorterLength = true}, LevelType::Obstacles, false, {"Straight", "Short", "Straight"}},
  };
  const Prefab& shortSegment = rig.Template("Short", {StraightPoints(10.0f), 0});
  shortSequence.segment = &shortSegment;
  for (const Case& c : cases) {
    LevelSettings& s = rig.Settings(rig.Generator(straight, 2), c.type);
    s.supportsEolm = c.supportsEolm;
    s.shortLevelSequence = &shortSequence;
    // The flags are handed over on construction, so a new loader is made for each case.
    LevelLoader& loader = rig.scene.CreateObject("Loader").AddComponent<LevelLoader>(c.flags);
    loader.eolmSequence = SegmentSequence{.name = "Eolm", .templates = {&finish}};
    loader.LoadLevel(&s, 0);
    EXPECT_EQ(Built(*loader.activeGenerator), c.expected);
    loader.activeGenerator->Clear();
    rig.scene.DestroyImmediate(loader.gameObject());
  }
}

// Both settings point at one generator variable. Loading with the area, without it and with it
// again shows that the end segment is chosen anew per load: were the replacement left in the
// generator, the second load would still end in the area.
TEST_F(SwappedSequences, ReplacementsDoNotStickToASharedGenerator) {
  // The fixture's rig was built with default flags, so this test needs one of its own.
  LevelRig eolm({.eolmDefaultLength = true});
  const Prefab& seg = eolm.Template("Straight", {StraightPoints(20.0f), 0});
  const Prefab& end = eolm.Template("Eolm", {StraightPoints(30.0f), 0});
  eolm.loader->eolmSequence = SegmentSequence{.name = "Eolm", .templates = {&end}};
  LevelGeneratorVariable& shared = eolm.Generator(seg, 1);
  LevelSettings& withArea = eolm.Settings(shared);
  withArea.supportsEolm = true;
  LevelSettings& without = eolm.Settings(shared);
  ASSERT_EQ(eolm.Load(withArea, 0), 1);
  EXPECT_EQ(eolm.ActiveGenerator().segments().back()->prefab(), &end);
  ASSERT_EQ(eolm.Load(without, 1), 1);
  EXPECT_EQ(eolm.ActiveGenerator().segments().back()->prefab(), &seg);
  ASSERT_EQ(eolm.Load(withArea, 2), 1);
  EXPECT_EQ(eolm.ActiveGenerator().segments().back()->prefab(), &end);
}

TEST_F(LevelLoaderTest, EndlessPathIsRebuiltEveryFewSpawnChecks) {
  LevelGeneratorVariable& g = rig.Generator(straight, 1, GenerationType::Endless);
  g.Value()->segmentsAhead = 30;
  LevelSettings& s = rig.Settings(g, LevelType::Endless);
  ASSERT_EQ(rig.Load(s, 3), 1);
  EXPECT_EQ(rig.loader->segmentsSinceLastPathUpdate, 0);
  const size_t joined = rig.levelPath->pointCount();
  EXPECT_EQ(joined, rig.segments.Count() * 3);
  rig.loader->endlessModePathRefreshRate = 3;
  LevelGenerator& gen = rig.ActiveGenerator();
  // The event is raised by hand, which advances the loader's counter without waiting for the
  // generator to spawn. With a refresh rate of 3, two checks leave it at 2 and the third rebuilds
  // the path and resets it to 0.
  gen.onBeforeSpawnCheck.Invoke();
  gen.onBeforeSpawnCheck.Invoke();
  EXPECT_EQ(rig.loader->segmentsSinceLastPathUpdate, 2);
  // A segment added by hand shows up only at the third check.
  rig.scene.Instantiate(straight);
  // Emptying the path first means that points found later must come from a full rebuild, covering
  // the old segments and the added one's three points.
  rig.levelPath->SetPoints({});
  gen.onBeforeSpawnCheck.Invoke();
  EXPECT_EQ(rig.loader->segmentsSinceLastPathUpdate, 0);
  EXPECT_EQ(rig.levelPath->pointCount(), joined + 3);
}

// A generator variable that holds nothing does not stall the load: the callback still runs and the
// path stays empty. The key adds a second error, as no segment exists to put it on. Null settings
// are refused outright and must not leave the loader marked as loading.
TEST_F(LevelLoaderTest, MissingPiecesAreReportedAndSkipped) {
  LevelGeneratorVariable& none = rig.generatorVariables.emplace_back();  // holds no generator
  LevelSettings& s = rig.Settings(none);
  s.spawnKey = Orvn::BaseReference<bool>(true);
  LogCapture log;
  bool called = false;
  rig.loader->LoadLevel(&s, 0, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "name no generator that exists"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "a key was asked for"));
  EXPECT_EQ(rig.levelPath->pointCount(), 0u);

  rig.loader->LoadLevel(nullptr, 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no level settings to load level index 3"));
  EXPECT_FALSE(rig.loader->IsLoading());
}

// The test fields override both the settings and the generator's start level. Race is not endless,
// so 9 reaches the generator unchanged instead of becoming 0.
TEST_F(LevelLoaderTest, TestLevelReplacesEveryRequest) {
  LevelSettings& fixed = rig.Settings(rig.Generator(straight, 1), LevelType::Race);
  LevelSettings& asked = rig.Settings(rig.Generator(straight, 2));
  rig.loader->testLevel = true;
  rig.loader->testLevelSettings = &fixed;
  rig.loader->testLevelIndex = 9;
  ASSERT_EQ(rig.Load(asked, 2), 1);
  EXPECT_EQ(rig.loader->LoadedLevel(), &fixed);
  EXPECT_EQ(rig.ActiveGenerator().startLevel, 9);
  EXPECT_EQ(rig.loader->CurrentLevelIndex(), 2);  // the index asked for is kept
}

// The merge writes to a path of its own, separate from the one the loader filled. Three live
// segments give 3 * 3 points and 3 * 20 units.
TEST(SplineMerge, JoinsLiveSegmentsAndSaysSo) {
  LevelRig rig;
  const Prefab& straight = rig.Template("Straight", {StraightPoints(20.0f), 0});
  rig.Load(rig.Settings(rig.Generator(straight, 1)), 0);
  GameObject& o = rig.scene.CreateObject("Merge");
  SplineMerge& merge = o.AddComponent<SplineMerge>();
  merge.result = &o.AddComponent<SplinePath>();
  merge.levelSegmentCollection = &rig.segments;
  LogCapture log;
  merge.MergeSplineCollection();
  EXPECT_TRUE(log.Contains("[SplineMerge] - Merge spline collection"));
  EXPECT_EQ(merge.result->pointCount(), 9u);
  EXPECT_NEAR(merge.result->length(), 60.0, 1e-3);
}

}  // namespace
