/*
 * Checks how the tutorial, random and endless sequences choose their next segment. The tutorial
 * and random tests seed the global random source before initializing, so their picks repeat from
 * run to run, and compare prefab names. The endless tests script the draws instead, and set the
 * counter of straights by hand to reach a given corner chance without playing up to it. Level and
 * corner spacing are bound through shared variables, so a test can change them after the sequence
 * is wired up.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "game/core/GlobalRandomSource.h"
#include "game/core/Randomizer.h"
#include "game/core/SharedVariables.h"
#include "game/level/EndlessModeSequence.h"
#include "game/level/RandomSequence.h"
#include "game/level/TutorialSequence.h"

namespace {

// Next() answers scripted values in turn (0 when none is left); integer draws pick index 0.
class ScriptedNext final : public Randomizer {
 public:
  std::deque<float> values;
  int calls = 0;
  // Both ranges answer their lower bound, so a choice among kinds is fixed and scripted values are
  // spent on calls to Next alone.
  float Range(float min, float) override { return min; }
  int32_t Range(int32_t min, int32_t) override { return min; }
  float Next() override {
    ++calls;
    const float v = values.empty() ? 0.0f : values.front();
    if (!values.empty()) values.pop_front();
    return v;
  }
};

struct Templates {
  // A deque keeps earlier prefabs in place while more are added; the sequences hold pointers to
  // them, so this object has to outlive their use.
  std::deque<engine::Prefab> prefabs;
  const engine::Prefab* Make(const std::string& name) {
    engine::Prefab& p = prefabs.emplace_back();
    p.name = name;
    return &p;
  }
};

std::string Names(engine::CustomSequence& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    const engine::Prefab* p = s.Next();
    // A null prefab shows as "-", so a missing segment fails the comparison instead of crashing
    // the test.
    out += (out.empty() ? "" : " ") + (p ? p->name : std::string("-"));
  }
  return out;
}

TEST(TutorialSequence, PicksByTheLevel) {
  Templates t;
  TutorialSequence s;
  s.hazardSegments = {t.Make("A"), t.Make("B")};
  s.railSegments = {t.Make("R1"), t.Make("R2")};
  s.spawnCount = 5;
  Orvn::IntVariable level;
  s.currentLevel = Orvn::BaseReference<int32_t>(level);

  level.Value(1);
  s.Initialize();
  // Level 1 goes through the hazards in list order and starts again at the end. Five picks match
  // spawnCount, which is why the sequence then reports itself done.
  EXPECT_EQ(Names(s, 5), "A B A B A");
  EXPECT_TRUE(s.isDone());

  GlobalRandomSource::InitState(3);
  for (int lvl : {2, 3, 4}) {
    level.Value(lvl);
    s.Initialize();
    EXPECT_FALSE(s.isDone());
    std::set<std::string> seen;
    // Forty picks run far past the spawnCount of 5, so Next has to go on returning prefabs after
    // the sequence is done. That many leave little room for one of at most four names to be
    // missed, and the fixed seed keeps the outcome the same.
    for (int i = 0; i < 40; ++i) seen.insert(s.Next()->name);
    const std::set<std::string> want = lvl == 2   ? std::set<std::string>{"A", "B"}
                                       : lvl == 3 ? std::set<std::string>{"R1", "R2"}
                                                  : std::set<std::string>{"A", "B", "R1", "R2"};
    EXPECT_EQ(seen, want) << "level " << lvl;
  }
  // Hazards and rails together, two of each.
  EXPECT_EQ(s.GetAllSegments().size(), 4u);
}

TEST(RandomSequence, WithoutRepeatsWalksOneShuffleOverAndOver) {
  Templates t;
  RandomSequence s;
  s.segments = {t.Make("A"), t.Make("B"), t.Make("C")};
  s.preventRepeating = true;
  s.spawnCount = 6;
  GlobalRandomSource::InitState(11);
  s.Initialize();
  std::string first = Names(s, 3), second = Names(s, 3);
  // The order is not shuffled again when the list runs out: if the first three are "B C A", the
  // next three are too.
  EXPECT_EQ(first, second);
  std::set<char> letters(first.begin(), first.end());
  // The set is made from the characters of a joined string, so the separating space has to be
  // taken out.
  letters.erase(' ');
  EXPECT_EQ(letters, (std::set<char>{'A', 'B', 'C'}));
  EXPECT_TRUE(s.isDone());

  // The same seed shuffles the same way.
  GlobalRandomSource::InitState(11);
  // The seed is set back before this call, so the new shuffle starts from the same random state as
  // the first.
  s.Initialize();
  EXPECT_EQ(Names(s, 3), first);
}

struct Endless : testing::Test {
  std::deque<UnlockableSegmentAsset> kinds;
  UnlockableSegmentAssetCollection catalogue, spawned;
  LevelSegmentCoreCollection live;
  ScriptedNext draws;
  Orvn::FloatVariable minChance, minBetween, maxBetween;
  EndlessModeSequence s;

  UnlockableSegmentAsset& Kind(const char* name, bool corner, CornerDirection dir = CornerDirection::Left) {
    UnlockableSegmentAsset& k = kinds.emplace_back();
    k.name = name;
    k.spawnChanceWeight = 1;
    k.isCorner = corner;
    k.direction = dir;
    k.segmentRepresentations = {{std::string(name) + "-t", 1, false}};
    catalogue.Add(&k);
    return k;
  }
  void SetUp() override {
    s.randomizer = &draws;
    s.segments = &catalogue;
    s.runtimeSpawnedSegments = &spawned;
    s.runtimeSegments = &live;
    minChance.Value(0.2f);
    minBetween.Value(3.0f);
    maxBetween.Value(8.0f);
    s.minCornerSpawnChance = Orvn::BaseReference<float>(minChance);
    s.minSegmentsBetweenCorners = Orvn::BaseReference<float>(minBetween);
    s.maxSegmentsBetweenCorners = Orvn::BaseReference<float>(maxBetween);
  }
};

TEST_F(Endless, CornerChanceRisesOverTheSpacing) {
  // From 3 to 8 straights the chance climbs in a line from 0.2 to 1: at 6 it is 0.2 + 0.8 * 3 / 5
  // = 0.68. Below the range it is 0, and above it stays at 1.
  for (auto [since, chance] : {std::pair{2, 0.0f}, {3, 0.2f}, {6, 0.68f}, {8, 1.0f}, {12, 1.0f}}) {
    s.segmentsSinceLastCorner = since;
    EXPECT_NEAR(s.CornerChance(), chance, 1e-6f) << since << " straights";
  }
  maxBetween.Value(3.0f);  // equal bounds: no division by zero
  s.segmentsSinceLastCorner = 3;
  EXPECT_FLOAT_EQ(s.CornerChance(), 1.0f);
  s.segmentsSinceLastCorner = 2;
  EXPECT_FLOAT_EQ(s.CornerChance(), 0.0f);
}

TEST_F(Endless, CornersTurnTowardsTheCentreAndAStraightComesWhenNoneTurnsThatWay) {
  Kind("Straight", false);
  Kind("LeftCorner", true, CornerDirection::Left);
  s.Initialize();
  const engine::Vector3 ahead{0, 0, 1}, up{0, 1, 0};
  // Heading along +z with y up, a centre at x = -5 lies to the left and one at x = 5 to the right.
  EXPECT_EQ(s.GetCornerTowardsCentrePoint(ahead, {-5, 0, 1}, up), CornerDirection::Left);
  EXPECT_EQ(s.GetCornerTowardsCentrePoint(ahead, {5, 0, 1}, up), CornerDirection::Right);
  draws.values = {0.9f};
  EXPECT_EQ(s.GetCornerTowardsCentrePoint(ahead, {0, 0, 9}, up), CornerDirection::Right) << "dead ahead: a draw decides";
  draws.values = {0.1f};
  EXPECT_EQ(s.GetCornerTowardsCentrePoint(ahead, {0, 0, 9}, up), CornerDirection::Left);

  // Past the spacing every draw below 1 gives a corner, and with no live segment it turns left.
  s.segmentsSinceLastCorner = 8;
  draws.values = {0.5f};
  EXPECT_EQ(s.NextKind()->name, "LeftCorner");
  EXPECT_EQ(s.segmentsSinceLastCorner, 0);
  EXPECT_EQ(spawned.Count(), 1u);

  // No corner to turn with: a straight comes, not nothing.
  s.segmentsSinceLastCorner = 8;
  // An empty list gives null, which is the case NextKind has to survive once the corners are
  // cleared below.
  EXPECT_EQ(s.PickRandomSegment({}), nullptr);
  s.corners.clear();
  draws.values = {0.5f};
  EXPECT_EQ(s.NextKind()->name, "Straight");
  // The straight that stands in for a corner counts as a straight, 8 + 1 = 9, so the corner chance
  // stays at 1 for the next segment.
  EXPECT_EQ(s.segmentsSinceLastCorner, 9);
}

TEST_F(Endless, InitializeCountsStraightsSinceTheLastCornerOfThisLevel) {
  auto& straight = Kind("Straight", false);
  auto& corner = Kind("Corner", true);
  // One straight, a corner, then two more straights: the count is 2, and the corner itself stays
  // in the list with the two after it.
  for (auto* k : {&straight, &corner, &straight, &straight}) spawned.Add(k);
  s.Initialize();
  EXPECT_EQ(s.segmentsSinceLastCorner, 2);
  EXPECT_EQ(spawned.Count(), 3u) << "what came before the last corner is dropped";
  // A second call on the trimmed list must change nothing, and the lists of corners and straights
  // are rebuilt, not added to, so each still holds one kind.
  s.Initialize();
  EXPECT_EQ(s.segmentsSinceLastCorner, 2);
  EXPECT_EQ(s.corners.size(), 1u);
  EXPECT_EQ(s.straights.size(), 1u);
}

}  // namespace
