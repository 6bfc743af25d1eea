/*
 * Runs LevelGenerator in a real scene and checks the chain of segments it produces. A kit level is
 * a row of sequences, each listing templates or leaving the choice to a CustomSequence; every
 * chosen template becomes a segment joined to the exit of the one before, and its SegmentBuilders
 * run once it is in place. Finite generation finishes inside StartGeneration or is spread over
 * frames, while endless generation follows a SegmentProjector, adding segments ahead and dropping
 * those behind. The helper sequences and builders record what the kit called and what state it had
 * reached by then.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/levelgen/SegmentBuilder.h"
#include "engine/levelgen/SegmentProjector.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/levelgen/KitFixtures.h"

using namespace engine;

namespace {

struct LevelGeneratorTest : testing::Test {
  Runtime runtime;
  // Must stay below runtime: members are initialised in order, and the scene is created from the
  // runtime.
  Scene& scene = runtime.CreateScene("Main");
  kit::Templates t;

  // Reduces a level to its template names in path order, so tests can compare the whole choice of
  // segments at once.
  static std::vector<std::string> Names(const LevelGenerator& g) {
    std::vector<std::string> out;
    for (const Ref<LevelSegment>& s : g.segments()) out.push_back(s->prefab()->name);
    return out;
  }
};

// Hands out `count` templates in turn and counts the kit's calls.
class CountedSequence : public CustomSequence {
 public:
  CountedSequence(std::vector<const Prefab*> templates, int count) : templates_(std::move(templates)), count_(count) {}
  void Initialize() override {
    ResetSequenceState();
    ++initialized;
    given = 0;
  }
  const Prefab* Next() override {
    ++nextCalls;
    // The flag goes up during the call that hands out the last template, and that call still
    // returns it. With a count of 3 the third call sets the flag and also gives a segment.
    if (++given >= count_) SetDone();
    // The counter has already been raised, hence the minus one: two templates come out as 0, 1, 0
    // over three calls.
    return templates_[(given - 1) % templates_.size()];
  }
  int initialized = 0, nextCalls = 0, given = 0;

 private:
  std::vector<const Prefab*> templates_;
  int count_;
};

// Records what a segment looked like when the kit built it.
class ProbeBuilder : public SegmentBuilder {
 public:
  void Build() override {
    ++builds;
    // -99 means that Build ran without a segment, while the initial -1 means that it did not run
    // at all, so a failing test can tell the two apart.
    index = segment() ? segment()->index() : -99;
    level = segment() && segment()->generator() ? segment()->generator()->currentLevelIndex() : -99;
    // Read inside Build, so it shows whether the piece had already been moved to its place by
    // then.
    position = transform().position();
  }
  int builds = 0, index = -1, level = -1;
  Vector3 position{0.0f};
};

}  // namespace

TEST_F(LevelGeneratorTest, SegmentsMeetEndToEnd) {
  LevelGenerator& g = kit::RandomLevel(scene, t, 30);
  // A shifted and turned generator, so that the joins cannot pass by ignoring its pose. The first
  // segment's entrance must land on this pose.
  g.transform().SetPositionAndRotation(Vector3(3, 2, 1), Euler(0, 30, 0));
  g.StartGeneration();
  ASSERT_TRUE(g.isReady());
  EXPECT_EQ(g.generationProgress(), 1.0f);
  ASSERT_EQ(g.segments().size(), 30u);

  SegmentPose start = g.segments()[0]->Entrance();
  EXPECT_LT(Distance(start.position, Vector3(3, 2, 1)), 1e-5f);
  EXPECT_LT(Angle(start.rotation, Euler(0, 30, 0)), 1e-3f);
  for (size_t i = 0; i < g.segments().size(); ++i) {
    LevelSegment& s = *g.segments()[i];
    EXPECT_EQ(s.index(), static_cast<int>(i));
    EXPECT_EQ(s.transform().parent(), &g.transform());
    if (i == 0) continue;
    // Compares the end of one path with the start of the next. Position finds gaps, forward finds
    // kinks, and up finds a roll that the other two would not show.
    SplineSample end = g.segments()[i - 1]->Evaluate(1.0), begin = s.Evaluate(0.0);
    EXPECT_LT(Distance(end.position, begin.position), 1e-4f) << "segment " << i;
    EXPECT_LT(Magnitude(end.forward - begin.forward), 1e-4f) << "segment " << i;
    EXPECT_LT(Magnitude(end.up - begin.up), 1e-4f) << "segment " << i;
  }
}

TEST_F(LevelGeneratorTest, WalksSequencesAndListsInOrder) {
  LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  // A count of 0 uses each listed template once, so End gives Loop and Straight. Body asks for 5
  // from a list of two and goes round it: left, right, left, right, left.
  g.levels.push_back({"Main", {kit::List("Start", {&t.slope}), kit::List("Body", {&t.left, &t.right}, 5),
                               kit::List("End", {&t.loop, &t.straight})}});
  g.StartGeneration();
  std::vector<std::string> expected = {"Slope",      "CornerLeft", "CornerRight", "CornerLeft",
                                       "CornerRight", "CornerLeft", "Loop",        "Straight"};
  EXPECT_EQ(Names(g), expected);
  // Segment 3 is the third piece of Body, the second sequence, and sequences count from zero.
  EXPECT_EQ(g.segments()[3]->sequenceIndex(), 1);
  EXPECT_EQ(g.segments()[2]->gameObject().name(), "CornerRight(Clone)");
}

TEST_F(LevelGeneratorTest, RandomListsDrawThroughTheGivenSource) {
  LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  g.levels.push_back({"Main", {kit::List("Body", {&t.straight, &t.left, &t.right}, 4, TemplateOrder::Random)}});
  // Indexes into the template list: 2, 0, 1, 2 give right, straight, left, right. The source is
  // asked once for each of the four segments and is told the list's length, 3.
  std::vector<int> draws = {2, 0, 1, 2};
  size_t next = 0;
  g.randomIndex = [&](int count) {
    EXPECT_EQ(count, 3);
    return draws[next++];
  };
  g.StartGeneration();
  std::vector<std::string> expected = {"CornerRight", "Straight", "CornerLeft", "CornerRight"};
  EXPECT_EQ(Names(g), expected);

  // Without a source, the seed fixes the level.
  g.randomIndex = nullptr;
  g.seed = 11;
  g.StartGeneration();
  std::vector<std::string> first = Names(g);
  // Starting again replaces the level instead of adding to it, and draws the same templates from
  // the unchanged seed.
  g.StartGeneration();
  EXPECT_EQ(Names(g), first);
}

TEST_F(LevelGeneratorTest, CustomSequencesFollowTheirDoneFlag) {
  CountedSequence custom({&t.left, &t.right}, 3);
  custom.SetDone();  // left over from an earlier level: the kit clears it on entering
  SegmentSequence s;
  s.name = "Master";
  s.customSequence = &custom;
  LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  // The level takes a copy of s, but the copy still points at the same custom sequence, which
  // therefore has to live as long as the level uses it.
  g.levels.push_back({"Main", {kit::List("Start", {&t.straight}), s, kit::List("End", {&t.slope})}});
  g.StartGeneration();
  std::vector<std::string> expected = {"Straight", "CornerLeft", "CornerRight", "CornerLeft", "Slope"};
  EXPECT_EQ(Names(g), expected);
  EXPECT_EQ(custom.initialized, 1);
  EXPECT_EQ(custom.nextCalls, 3);  // the call that set the flag still gave a segment; none after it

  // Replacing the sequence before a new start is honoured.
  CountedSequence shorter({&t.loop}, 1);
  // Edits the level's own copy, since a change to s would no longer reach the generator.
  g.levels[0].sequences[1].customSequence = &shorter;
  g.StartGeneration();
  expected = {"Straight", "Loop", "Slope"};
  EXPECT_EQ(Names(g), expected);
}

TEST_F(LevelGeneratorTest, SequencesThatGiveNothingAreReportedAndSkipped) {
  // Gives a template without a recipe first, then nothing.
  class Empty : public CustomSequence {
   public:
    void Initialize() override {}
    // Neither answer can make a segment: first a template whose recipe is null, then no template
    // at all.
    const Prefab* Next() override { return calls++ == 0 ? &hollow : nullptr; }
    Prefab hollow{"Hollow", nullptr};
    int calls = 0;
  } empty;
  SegmentSequence custom;
  custom.name = "Broken";
  custom.customSequence = &empty;
  LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  g.levels.push_back({"Main", {custom, kit::List("NoTemplates", {}, 2), kit::List("End", {&t.straight})}});
  LogCapture log;
  g.StartGeneration();
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[LevelGenerator] - sequence 'Broken' of kit level 'Main' gave no segment template; it ends here"));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[LevelGenerator] - sequence 'NoTemplates' of kit level 'Main' lists no usable template; it ends here"));
  // A failing sequence ends only itself. The generator moves on to End and still becomes ready.
  EXPECT_EQ(Names(g), std::vector<std::string>{"Straight"});
  EXPECT_TRUE(g.isReady());

  // An endless generator whose every sequence is empty stops instead of spinning.
  LevelGenerator& endless = scene.CreateObject("Endless").AddComponent<LevelGenerator>();
  endless.type = GenerationType::Endless;
  // Endless generation goes back to the first kit level after the last, so a level that gives
  // nothing would keep it going round for ever without a stop.
  endless.levels.push_back({"Loop", {kit::List("Nothing", {}, 1)}});
  log.Clear();
  endless.StartGeneration();
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[LevelGenerator] - generator 'Endless': no sequence of any kit level gives a segment; generation stops"));
  EXPECT_TRUE(endless.segments().empty());
}

TEST_F(LevelGeneratorTest, BuildersRunOnceThePieceIsInPlace) {
  Prefab probed{"Probed", [](GameObject& root) {
                  root.AddComponent<SplinePath>(shapes::Straight(10));
                  GameObject& child = root.scene().CreateObject("Gems", &root.transform());
                  // Local to the segment's root, so the world position that Build sees depends on
                  // where the segment was put.
                  child.transform().SetLocalPosition(Vector3(0, 1, 5));
                  child.AddComponent<ProbeBuilder>();
                }};
  LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  g.levels.push_back({"Main", {kit::List("Body", {&t.right, &probed})}});
  g.StartGeneration();
  ProbeBuilder* probe = g.segments()[1]->gameObject().GetComponentInChildren<ProbeBuilder>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->builds, 1);
  // The index is already set when Build runs, so builders can use it.
  EXPECT_EQ(probe->index, 1);
  // Placed after the right corner: its gems sit 5 along the corner's exit direction, 1 up.
  SplineSample exit = g.segments()[0]->Evaluate(1.0);
  EXPECT_LT(Distance(probe->position, exit.position + exit.forward * 5.0f + Vector3(0, 1, 0)), 1e-4f);
}

namespace {
// Builds its segment's path table as soon as the segment is in place.
class TableBuilder : public SegmentBuilder {
 public:
  void Build() override { segment()->path()->Rebuild(); }
};
}  // namespace

// Segments whose paths carry an authored up at every point (as the game's templates do) are
// joined without building a single path table, and lie exactly where they would if every
// exit were read from the table.
TEST_F(LevelGeneratorTest, SegmentsJoinWithoutBuildingTheirPathTables) {
  // Both lists are filled completely before any level is made from them. The levels keep pointers
  // to these prefabs, and a later push_back could move them.
  std::vector<Prefab> lazy, built;
  int n = 0;
  for (std::vector<SplinePoint> points : {shapes::Straight(20), shapes::Corner(8, -1), shapes::Corner(8, 1),
                                          shapes::Slope(30, 6), shapes::Corner(10, 1, 4), shapes::Loop(6, 2)}) {
    // Gives every point its own tilted up, for example (0.1, 1, 0.1) for the third point. The join
    // can then take the exit's up from the authored data.
    for (size_t i = 0; i < points.size(); ++i) points[i].normal = Vector3(0.05f * static_cast<float>(i), 1, 0.1f);
    const std::string name = "Shape" + std::to_string(n++);
    lazy.push_back(kit::PathTemplate(name, points));
    built.push_back({name, [points](GameObject& root) {
                       root.AddComponent<SplinePath>(points);
                       // Forces the table in the second set as soon as a segment is placed, so
                       // each following join there happens with the table already built.
                       root.AddComponent<TableBuilder>();
                     }});
  }
  auto level = [&](std::vector<Prefab>& templates) -> LevelGenerator& {
    std::vector<const Prefab*> all;
    for (const Prefab& p : templates) all.push_back(&p);
    LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
    // Far from the origin, where neighbouring floats near 940 lie about 0.00006 apart, so a small
    // difference in the arithmetic is more likely to show up in the stored position.
    g.transform().SetPositionAndRotation(Vector3(-120.5f, 3, 940), Euler(0, 60, 0));
    // Both generators share the seed and list their templates in the same order, so segment i has
    // the same shape in each level.
    g.seed = 11;
    g.levels.push_back({"Main", {kit::List("Body", all, 24, TemplateOrder::Random)}});
    g.StartGeneration();
    return g;
  };
  LevelGenerator& a = level(lazy);
  LevelGenerator& b = level(built);
  ASSERT_EQ(a.segments().size(), 24u);
  ASSERT_EQ(b.segments().size(), 24u);
  for (size_t i = 0; i < a.segments().size(); ++i) {
    const Transform& x = a.segments()[i]->transform();
    const Transform& y = b.segments()[i]->transform();
    EXPECT_FALSE(a.segments()[i]->path()->IsBuilt()) << "segment " << i;
    // Compares bytes and not with a tolerance: the two ways of reading an exit must agree to the
    // last bit, the sign of zero included.
    EXPECT_EQ(std::memcmp(&x.localPosition(), &y.localPosition(), sizeof(Vector3)), 0) << "segment " << i;
    EXPECT_EQ(std::memcmp(&x.localRotation(), &y.localRotation(), sizeof(Quaternion)), 0) << "segment " << i;
  }
}

namespace {
// Writes its tag to a shared log when the kit builds it.
class TaggedBuilder : public SegmentBuilder {
 public:
  // Keeps a reference to the log, so the log has to outlive each segment that carries one of
  // these.
  TaggedBuilder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void Build() override { log_.push_back(tag_); }

 private:
  std::vector<std::string>& log_;
  std::string tag_;
};
// Behaves like its base but is a class of its own, so the kit has to recognise builders of more
// than one class.
class OtherTaggedBuilder final : public TaggedBuilder {
  using TaggedBuilder::TaggedBuilder;
};
// Must be passed over without ending the search, as it sits in front of builders on the same
// object.
class NotABuilder : public Component {};
}  // namespace

TEST_F(LevelGeneratorTest, BuildersRunInTreeOrderSkippingInactiveAndDestroyedOnes) {
  // Builders of two classes among other components, the same classes in every segment (each
  // class is recognised once): tree order, and inactive or destroying ones left out.
  std::vector<std::string> log;
  Prefab mixed{"Mixed", [&log](GameObject& root) {
                 root.AddComponent<SplinePath>(shapes::Straight(10));
                 root.AddComponent<NotABuilder>();
                 root.AddComponent<TaggedBuilder>(log, "root");
                 Scene& s = root.scene();
                 GameObject& a = s.CreateObject("A", &root.transform());
                 a.AddComponent<OtherTaggedBuilder>(log, "a");
                 s.CreateObject("A1", &a.transform()).AddComponent<TaggedBuilder>(log, "a1");
                 GameObject& off = s.CreateObject("Off", &root.transform());
                 off.AddComponent<TaggedBuilder>(log, "off");
                 off.SetActive(false);
                 GameObject& b = s.CreateObject("B", &root.transform());
                 s.Destroy(b.AddComponent<TaggedBuilder>(log, "gone"));  // still listed, as destroying
                 b.AddComponent<NotABuilder>();
                 b.AddComponent<TaggedBuilder>(log, "b");
               }};
  LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  g.levels.push_back({"Main", {kit::List("Body", {&mixed}, 2)}});
  g.StartGeneration();
  // Children come right after their parent, so a1 precedes b. "off" is inactive and "gone" is
  // being destroyed, so neither appears, and the second segment repeats the same order.
  EXPECT_EQ(log, (std::vector<std::string>{"root", "a", "a1", "b", "root", "a", "a1", "b"}));
}

TEST_F(LevelGeneratorTest, StartLevelWrapsWhileTheLevelIndexCounts) {
  Prefab probed{"Probed", [](GameObject& root) {
                  root.AddComponent<SplinePath>(shapes::Straight(10));
                  root.AddComponent<ProbeBuilder>();
                }};
  LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  for (const char* name : {"A", "B", "C"}) g.levels.push_back({name, {kit::List("Body", {&probed})}});
  // Picked by remainder: 4 % 3 is 1, which is B, and 5 % 3 is 2, which is C. Segments still report
  // 4 and 5, so the level index keeps counting while the list wraps.
  g.startLevel = 4;  // the second kit level of three: B then C
  g.StartGeneration();
  // Finite generation ends with the last kit level in the list and does not wrap round to A.
  ASSERT_EQ(g.segments().size(), 2u);
  EXPECT_EQ(g.segments()[0]->levelIndex(), 4);
  EXPECT_EQ(g.segments()[1]->levelIndex(), 5);
  EXPECT_EQ(g.segments()[1]->gameObject().GetComponent<ProbeBuilder>()->level, 5);
  EXPECT_EQ(&g.LevelAt(4), &g.levels[1]);
}

TEST_F(LevelGeneratorTest, GeneratesOverFramesWithProgress) {
  LevelGenerator& g = kit::RandomLevel(scene, t, 12);
  // Spreads the work over frames, so StartGeneration returns before the level is ready and with
  // progress still at 0.
  g.segmentsPerFrame = 2;
  std::vector<size_t> seenAtCheck;
  g.onBeforeSpawnCheck.Add([&] { seenAtCheck.push_back(g.segments().size()); });
  g.StartGeneration();
  EXPECT_FALSE(g.isReady());
  EXPECT_EQ(g.generationProgress(), 0.0f);
  float last = 0.0f;
  int frames = 0;
  // The limit of 100 frames turns a generator that never becomes ready into a failed test instead
  // of a hang.
  while (!g.isReady() && frames < 100) {
    runtime.Step(1.0f / 60);
    ++frames;
    EXPECT_GE(g.generationProgress(), last);
    last = g.generationProgress();
  }
  EXPECT_TRUE(g.isReady());
  EXPECT_EQ(g.segments().size(), 12u);
  // At two segments a frame, 12 segments need at least 6 frames.
  EXPECT_GE(frames, 6);
  // Raised before every spawn check: each one saw the segments made so far.
  ASSERT_GE(seenAtCheck.size(), 12u);
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(seenAtCheck[i], i);
}

TEST_F(LevelGeneratorTest, ClearDestroysTheLevel) {
  LevelGenerator& g = kit::RandomLevel(scene, t, 5);
  SegmentProjector& hero = scene.CreateObject("Hero").AddComponent<SegmentProjector>();
  hero.SetGenerator(&g);
  g.StartGeneration();
  hero.transform().SetPosition(g.segments()[2]->Evaluate(0.5).position);
  // The projector finds its segment during a frame, so the new position shows in
  // enteredSegmentIndex only after this step.
  runtime.Step(0.02f);
  EXPECT_EQ(g.enteredSegmentIndex(), 2);
  // A Ref reads as empty once its object is destroyed, so it can be tested safely after the clear.
  Ref<LevelSegment> some = g.segments()[1];
  g.Clear();
  EXPECT_TRUE(g.segments().empty());
  EXPECT_FALSE(g.isReady());
  EXPECT_EQ(g.enteredSegmentIndex(), -1);
  // The list is empty straight after Clear, but the handle is checked only after a frame, by which
  // time the destruction has taken place.
  runtime.Step(0.02f);
  EXPECT_FALSE(some);
  g.StartGeneration();
  EXPECT_EQ(g.segments().size(), 5u);
  EXPECT_EQ(g.segments()[0]->index(), 0);
}

TEST_F(LevelGeneratorTest, NoLevelsIsReportedAndReadyEmpty) {
  LevelGenerator& g = scene.CreateObject("Empty").AddComponent<LevelGenerator>();
  LogCapture log;
  g.StartGeneration();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LevelGenerator] - generator 'Empty' has no kit levels: nothing to generate"));
  // Ready with nothing in it, so code that waits for isReady is not left waiting for ever.
  EXPECT_TRUE(g.isReady());
  EXPECT_TRUE(g.segments().empty());
}

TEST_F(LevelGeneratorTest, CurrentSlotReadsNoneOnceTheGeneratorIsGone) {
  LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  LevelGenerator::SetCurrent(&g);
  EXPECT_EQ(LevelGenerator::Current(), &g);
  scene.Destroy(g.gameObject());
  // Destroy is carried out by the end of this frame. The slot then reads null and does not keep a
  // pointer to the dead generator.
  runtime.Step(0.02f);
  EXPECT_EQ(LevelGenerator::Current(), nullptr);
}

TEST_F(LevelGeneratorTest, EndlessKeepsSegmentsAheadAndRemovesThoseBehind) {
  LevelGenerator& g = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  g.type = GenerationType::Endless;
  g.segmentsAhead = 5;
  g.segmentsBehind = 2;
  // Three pieces from two templates, so Even runs straight, left, straight and Odd runs right,
  // straight, right, each level starting its list afresh.
  g.levels.push_back({"Even", {kit::List("Run", {&t.straight, &t.left}, 3)}});
  g.levels.push_back({"Odd", {kit::List("Run", {&t.right, &t.straight}, 3)}});
  SegmentProjector& hero = scene.CreateObject("Hero").AddComponent<SegmentProjector>();
  hero.SetGenerator(&g);
  std::vector<int> entered;
  g.onLevelEntered.Add([&](KitLevel& level, int index) {
    entered.push_back(index);
    EXPECT_EQ(&level, &g.LevelAt(index));
  });
  int checks = 0;
  g.onBeforeSpawnCheck.Add([&] { ++checks; });

  g.StartGeneration();
  EXPECT_TRUE(g.isReady());
  EXPECT_EQ(g.segments().size(), 6u);  // the one it starts on and 5 ahead
  EXPECT_EQ(checks, 6);

  for (int on = 0; on < 20; ++on) {
    // SegmentAt takes the index counted over the whole run. It stops matching the place in
    // segments() once pieces behind the hero have been removed.
    hero.transform().SetPosition(g.SegmentAt(on)->Evaluate(0.5).position);
    runtime.Step(0.02f);
    ASSERT_EQ(g.enteredSegmentIndex(), on);
    // The window moves with the hero: on segment 10 it spans 8 to 15. Near the start there is
    // nothing to remove, so the front stays at 0.
    EXPECT_EQ(g.segments().back()->index(), on + 5);
    EXPECT_EQ(g.segments().front()->index(), std::max(0, on - 2));
  }
  // Removed segments are destroyed; kit levels were entered in turn, round the list.
  EXPECT_EQ(scene.FindObjectsOfType<LevelSegment>().size(), g.segments().size());
  // The event follows the hero and not the spawning. Segments up to 24 exist by now, which belong
  // to levels up to 8, but the hero stands on 19, and 19 / 3 is 6.
  EXPECT_EQ(entered, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(g.SegmentAt(19)->levelIndex(), 6);  // three segments a kit level
  // Level 6 of two wraps to Even, and 19 is the second of its three pieces, which is the left
  // corner.
  EXPECT_EQ(g.SegmentAt(19)->prefab()->name, "CornerLeft");
  // With the hero on 19 and two kept behind, the oldest segment is 17, so 16 is gone and reads as
  // null.
  EXPECT_EQ(g.SegmentAt(16), nullptr);
  EXPECT_EQ(checks, 25);  // one check per segment made: 0 to 24
}
