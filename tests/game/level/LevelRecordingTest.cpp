// The design aids that time segments and record levels: what a ride through a small level
// writes, and the names they go by.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/levelgen/SegmentProjector.h"
#include "game/level/LevelDataRecorder.h"
#include "game/level/SegmentDataCollection.h"
#include "game/level/SegmentIterator.h"
#include "game/level/SegmentTimeRecorder.h"
#include "game/level/UnlockAsset.h"
#include "game/level/UnlockableSegmentAsset.h"
#include "tests/game/level/LevelRig.h"

namespace {

using namespace engine;

struct LevelRecordingTest : testing::Test {
  levelrig::LevelRig rig;
  SegmentDataCollection times;
  ItemDataTables records;

  LevelRecordingTest() { records.InitFromText("{}", "records", {}); }

  // A generator of one kit level whose sequences are these templates, one segment each.
  LevelGeneratorVariable& Generator(const std::vector<const Prefab*>& segments) {
    LevelGeneratorVariable& variable = rig.generatorVariables.emplace_back();
    variable.SetName("Generator" + std::to_string(rig.generatorVariables.size()));
    GameObject& object = rig.scene.CreateObject(variable.name());
    object.SetActive(false);
    LevelGenerator& g = object.AddComponent<LevelGenerator>();
    KitLevel level{"Level", {}};
    for (const Prefab* p : segments) level.sequences.push_back(SegmentSequence{.name = p->name, .templates = {p}});
    g.levels.push_back(level);
    object.AddComponent<LevelGeneratorVariableAdder>().levelGeneratorVariable = &variable;
    object.SetActive(true);
    return variable;
  }

  LevelDataRecorder& Recorder() {
    LevelDataRecorder& r = rig.scene.CreateObject("Recorder").AddComponent<LevelDataRecorder>();
    r.segmentDataCollection = &times;
    r.tables = &records;
    return r;
  }
};

}  // namespace

TEST(SegmentDataCollection, FindsOrAppendsByNameAndSortsStably) {
  SegmentDataCollection c;
  c.GetData("b").SegmentLengthSeconds = 2.0f;
  c.GetData("a").SegmentLengthSeconds = 1.0f;
  c.data.push_back({"a", 7.0f});
  EXPECT_EQ(c.GetData("b").SegmentLengthSeconds, 2.0f);
  EXPECT_EQ(c.GetData("new").SegmentLengthSeconds, 0.0f);
  ASSERT_EQ(c.Data().size(), 4u);
  c.SortByName();
  EXPECT_EQ(c.Data()[0].SegmentLengthSeconds, 1.0f);  // the first "a" stays first
  EXPECT_EQ(c.Data()[1].SegmentLengthSeconds, 7.0f);
  EXPECT_EQ(c.Data()[2].SegmentName, "b");
  EXPECT_EQ(c.Data()[3].SegmentName, "new");
}

TEST(SegmentDataCollection, RecordedNameDropsOnlyTheCopyMarker) {
  const std::pair<const char*, const char*> cases[] = {
      {"straight-hole-long(Clone)", "straight-hole-long"},
      // Distinct templates keep distinct names (cutting a fixed prefix would make both "gle").
      {"bump-single(Clone)", "bump-single"},
      {"loop-single(Clone)", "loop-single"},
      {"run-up", "run-up"},  // shorter than any prefix or marker: whole
      {"gem", "gem"},
      {"(Clone)", ""},
      {"", ""},
  };
  for (const auto& [name, recorded] : cases) EXPECT_EQ(SegmentDataCollection::RecordedName(name), recorded) << name;
}

// The hero rides four straight segments at a steady speed; each one it leaves is timed from
// the moment it entered, and the level's record holds its modules and their seconds.
TEST_F(LevelRecordingTest, ARideTimesEachSegmentAndTheRecordSumsAllButTheLast) {
  const Prefab& start = rig.Template("start", {levelrig::StraightPoints(10)});
  const Prefab& a = rig.Template("a", {levelrig::StraightPoints(20), 2});
  const Prefab& b = rig.Template("b", {levelrig::StraightPoints(30), 1});
  const Prefab& end = rig.Template("end", {levelrig::StraightPoints(10)});
  LevelSettings& settings = rig.Settings(Generator({&start, &a, &b, &end}));
  settings.endOfLevelRewardAmount = 2.6f;
  ASSERT_EQ(rig.Load(settings, 4), 1);

  GameObject& hero = rig.scene.CreateObject("Hero");
  auto& projector = hero.AddComponent<SegmentProjector>();
  projector.SetGenerator(&rig.ActiveGenerator());
  hero.transform().SetPosition({0, 0, 0.5f});
  rig.runtime.Step(0.02f);
  ASSERT_EQ(projector.currentSegmentIndex(), 0);
  // Switched on while on the first segment: it is timed from now.
  auto& timer = hero.AddComponent<SegmentTimeRecorder>();
  timer.segmentDataCollection = &times;
  timer.tracker = &projector;
  timer.SetEnabled(false);
  timer.SetEnabled(true);
  std::vector<std::pair<std::string, double>> timed;
  timer.onSegmentTimed = [&](const LevelSegment& s, double seconds) { timed.emplace_back(s.gameObject().name(), seconds); };

  constexpr float kSpeed = 10.0f;
  float z = 0.5f;
  for (int step = 0; step < 400 && z < 68.0f; ++step) {
    z += kSpeed * 0.02f;
    hero.transform().SetPosition({0, 0, z});
    rig.runtime.Step(0.02f);
  }
  // start (9.5 units left), a (20) and b (30) were left; the hero is still on the end.
  ASSERT_EQ(timed.size(), 3u);
  EXPECT_EQ(timed[0].first, "start(Clone)");
  const double expected[] = {0.95, 2.0, 3.0};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(timed[i].second, expected[i], 0.021) << timed[i].first;
  EXPECT_NEAR(times.GetData("a").SegmentLengthSeconds, 2.0, 0.021);
  EXPECT_EQ(times.GetData("end").SegmentLengthSeconds, 0.0f);

  // The level as the recorder writes it once the seconds are known.
  LevelDataRecorder& recorder = Recorder();
  recorder.OnLevelLoaded(*rig.loader);
  const std::string key = "Level-5";
  EXPECT_EQ(records.SchemaOf(key), "Level");
  EXPECT_EQ(records.GetString(key, "LevelType"), "Obstacles");
  EXPECT_EQ(records.GetInt(key, "GemsSourced"), 3 + 3);  // three gems, 2.6 taken to 3
  EXPECT_EQ(records.GetString(key, "Module01"), "a");
  EXPECT_EQ(records.GetString(key, "Module02"), "b");
  EXPECT_FALSE(records.HasField(key, "Module03"));  // the last segment is no module
  EXPECT_NEAR(std::stod(records.GetString(key, "LevelLength")), 0.95 + 2.0 + 3.0, 0.05);
}

TEST_F(LevelRecordingTest, ALeaveOfAnotherSegmentRecordsNothing) {
  const Prefab& a = rig.Template("a", {levelrig::StraightPoints(10)});
  const Prefab& b = rig.Template("b", {levelrig::StraightPoints(10)});
  ASSERT_EQ(rig.Load(rig.Settings(Generator({&a, &b})), 0), 1);
  GameObject& hero = rig.scene.CreateObject("Hero");
  auto& timer = hero.AddComponent<SegmentTimeRecorder>();
  timer.segmentDataCollection = &times;
  int timedCount = 0;
  timer.onSegmentTimed = [&](const LevelSegment&, double) { ++timedCount; };
  LevelSegment& first = *rig.ActiveGenerator().segments()[0];
  LevelSegment& second = *rig.ActiveGenerator().segments()[1];
  timer.OnSegmentEnter(hero, first);
  rig.runtime.Step(0.5f);
  timer.OnSegmentExit(hero, second);
  EXPECT_EQ(timedCount, 0);
  EXPECT_TRUE(times.Data().empty());
  LogCapture log;
  timer.OnSegmentExit(hero, first);
  EXPECT_EQ(timedCount, 1);
  EXPECT_GT(times.GetData("a").SegmentLengthSeconds, 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Debug, "[SegmentTimeRecorder] - a(Clone) Length Seconds = "));
  // Once left it is forgotten: a second leave records nothing more.
  timer.OnSegmentExit(hero, first);
  EXPECT_EQ(timedCount, 1);
}

// A level longer than eight modules keeps every one, and a level loaded while the recorder
// is on is recorded at once.
TEST_F(LevelRecordingTest, ALongLevelKeepsEveryModule) {
  Recorder();
  std::vector<const Prefab*> segments;
  for (int i = 0; i < 12; ++i) segments.push_back(&rig.Template("s" + std::to_string(i), {levelrig::StraightPoints(5)}));
  ASSERT_EQ(rig.Load(rig.Settings(Generator(segments), ::LevelType::GemRush), 0), 1);
  EXPECT_EQ(records.GetString("Level-1", "LevelType"), "GemRush");
  for (int m = 1; m <= 10; ++m) EXPECT_EQ(records.GetString("Level-1", LevelDataRecorder::ModuleField(m)), "s" + std::to_string(m));
  EXPECT_EQ(LevelDataRecorder::ModuleField(10), "Module10");
  EXPECT_FALSE(records.HasField("Level-1", "Module11"));
  EXPECT_EQ(records.GetString("Level-1", "LevelLength"), "0");  // nothing timed yet
}

TEST_F(LevelRecordingTest, FeaturesAreMarkedByTheKindsChosen) {
  UnlockAsset rails, boosts, jumps;
  rails.unlockedObjectName = "RAILS";
  boosts.unlockedObjectName = "BOOSTS";
  jumps.unlockedObjectName = "JUMPS";
  UnlockableSegmentAsset railKind, boostKind, unlockedKind;
  railKind.requiresUnlocks = true;
  railKind.requiredUnlocks = {&rails, &jumps};
  boostKind.requiresUnlocks = false;  // its list does not count while it requires nothing
  boostKind.requiredUnlocks = {&boosts};
  UnlockableSegmentAssetCollection kinds;
  kinds.Add(&railKind);
  kinds.Add(&boostKind);
  kinds.Add(&unlockedKind);
  LevelSettings settings;
  LevelDataRecorder& recorder = Recorder();
  recorder.RegisterLevelData(2, settings, &kinds, nullptr, {});
  const std::pair<const char*, const char*> expected[] = {{"Boosts", ""}, {"Corners", ""}, {"Loops", ""},
                                                          {"Rails", "x"}, {"Ramps", ""},   {"Slopes", ""}};
  for (const auto& [field, mark] : expected) {
    EXPECT_TRUE(records.HasField("Level-3", field)) << field;
    EXPECT_EQ(records.GetString("Level-3", field), mark) << field;
  }
  EXPECT_EQ(records.GetInt("Level-3", "GemsSourced"), 0);
}

namespace {

// The templates of a small catalogue, by name.
struct Templates : ISegmentTemplateProvider {
  std::map<std::string, const Prefab*, std::less<>> byName;
  const Prefab* Find(std::string_view name) const override {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  }
};

}  // namespace

// The walk goes through each kind's templates, then on to the next kind, and wraps.
TEST_F(LevelRecordingTest, TheTemplateWalkStepsThroughKindsAndWraps) {
  Templates templates;
  for (const char* name : {"a1", "a2", "b1"}) templates.byName[name] = &rig.Template(name, {levelrig::StraightPoints(5)});
  UnlockableSegmentAsset a, b;
  a.segmentRepresentations = {{"a1"}, {"a2"}};
  b.segmentRepresentations = {{"b1"}};
  UnlockableSegmentAssetCollection catalogue;
  catalogue.Add(&a);
  catalogue.Add(&b);
  GameObject& stage = rig.scene.CreateObject("Stage");
  Label& label = rig.scene.CreateObject("Name").AddComponent<Label>();
  SegmentIterator& walk = stage.AddComponent<SegmentIterator>();
  walk.segmentCollection = &catalogue;
  walk.templates = &templates;
  walk.segmentNameLabel = &label;
  rig.runtime.Step(1.0f / 60.0f);
  std::vector<std::string> shown{label.text};
  for (int i = 0; i < 3; ++i) {
    walk.Next();
    rig.runtime.Step(1.0f / 60.0f);
    shown.push_back(label.text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"a1", "a2", "b1", "a1"}));
  walk.Previous();  // does nothing: the walk goes forwards
  EXPECT_EQ(walk.CurrentTemplateName(), "a1");
  // One copy at a time, under the stage.
  int copies = 0;
  for (Transform* child : stage.transform().children()) copies += child->gameObject().name() == "a1(Clone)";
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(stage.transform().childCount(), 1u);
}
