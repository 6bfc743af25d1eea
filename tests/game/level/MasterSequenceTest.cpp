/*
 * Feeds MasterSequence a small catalogue of segment kinds and checks the levels it builds: their
 * length, the kind forced when a feature unlocks, the rules for corners, jumps and repeats, and
 * that a seed gives the same level again. The fixture wires the sequence to a scripted randomizer,
 * so a test lists draws in the order the sequence takes them and can read that order back. Tests
 * fill the catalogue through Kind, then call Run, which sets the level, initializes and pulls
 * segments until the sequence is done. Where many levels or repeatability matter, a seeded
 * randomizer takes the script's place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/level/LevelPlan.h"
#include "game/level/MasterSequence.h"
#include "game/level/UnlockAsset.h"
#include "game/level/UnlockableSegmentAsset.h"

namespace {

// Float draws answer min + f * (max - min) for scripted fractions f (0 when none is left),
// integer draws min + a scripted offset; every draw is noted as "F" or "I".
class ScriptedDraws final : public Randomizer {
 public:
  std::deque<float> fractions;
  std::deque<int32_t> offsets;
  // Grows across runs until a test clears it, so a second run has to start from an empty string to
  // be compared alone.
  std::string calls;

  float Range(float min, float max) override {
    calls += 'F';
    const float f = fractions.empty() ? 0.0f : fractions.front();
    if (!fractions.empty()) fractions.pop_front();
    // A fraction of 0.3 over 0 to 100 gives 30, and 1.0 gives max itself, which lets a test land
    // exactly on the upper bound.
    return min + f * (max - min);
  }
  int32_t Range(int32_t min, int32_t max) override {
    calls += 'I';
    const int32_t o = offsets.empty() ? 0 : offsets.front();
    if (!offsets.empty()) offsets.pop_front();
    // The offset is not checked against max, so a scripted one must stay inside the range the
    // caller asked for.
    return min + o;
  }
  // Not noted in calls: a draw taken this way would not show up in a test of the draw order.
  float Next() override { return 0.0f; }
};

UnlockAsset Feature(const char* key) {
  UnlockAsset a;
  a.name = key;
  a.unlockedObjectName = key;
  return a;
}

struct NormalLevel : testing::Test {
  UnlockAsset rails = Feature("RAILS"), corners = Feature("CORNERS"), jumps = Feature("JUMPS");
  std::deque<UnlockableSegmentAsset> kinds;  // stable addresses
  UnlockableSegmentAssetCollection catalogue, spawned;
  ScriptedDraws draws;
  SeedBasedRandomizer seeded;
  MasterSequence sequence;

  UnlockableSegmentAsset& Kind(const std::string& name, int32_t weight, std::vector<const UnlockAsset*> required = {}) {
    UnlockableSegmentAsset& k = kinds.emplace_back();
    k.name = name;
    k.spawnChanceWeight = weight;
    // Has to be read before the move on the next line, after which the contents of `required`
    // can't be relied on.
    k.requiresUnlocks = !required.empty();
    k.requiredUnlocks = std::move(required);
    // Two templates per kind, so that choosing a template is a real choice with a draw of its own.
    k.segmentRepresentations = {{name + "-a", 1, false}, {name + "-b", 1, false}};
    catalogue.Add(&k);
    return k;
  }

  void SetUp() override {
    sequence.randomizer = &draws;
    sequence.segments = &catalogue;
    sequence.runtimeSpawnedSegmentsList = &spawned;
    // Each entry is a weight and a length. With a single entry every draw gives three segments,
    // which keeps the tests below short.
    sequence.settings.defaultLevelLengthSettings.levelLengthWeightedChance = {{1, 3}};
  }

  std::vector<std::string> Run(int32_t level) {
    sequence.currentLevel = level;
    sequence.Initialize();
    std::vector<std::string> names;
    // One segment is pulled before IsDone is first asked, so the result has at least one name; "-"
    // stands for no kind chosen so far.
    do {
      sequence.NextSegment();
      names.push_back(sequence.lastSpawnedSegment ? sequence.lastSpawnedSegment->name : "-");
    } while (!sequence.IsDone());
    return names;
  }
};

TEST_F(NormalLevel, LengthComesFromTheLevelOverrideOrTheDefault) {
  MasterSequence fresh;
  EXPECT_EQ(fresh.settings.defaultLevelLengthSettings.levelLengthWeightedChance.size(), 5u);
  // SetUp replaced the default weights with a single length, so they are restored before the table
  // below is tried.
  sequence.settings.defaultLevelLengthSettings = LevelLengthSettings{};
  sequence.settings.levelLengthOverrides[2].levelLengthWeightedChance = {{1, 9}};
  struct Case {
    int32_t level;
    float fraction;
    int32_t length;
  };
  // Default weights 30, 30, 20, 10, 10 over a total of 100.
  const Case cases[] = {{1, 0.0f, 4}, {1, 0.29f, 4}, {1, 0.3f, 5}, {1, 0.65f, 6}, {1, 0.85f, 7}, {1, 1.0f, 8}, {2, 0.5f, 9}};
  // The draw is the fraction times 100, set against running sums of 30, 60, 80, 90 and 100. So 29
  // gives length 4 while 30 already falls to 5, 65 gives 6 and 85 gives 7; a draw of the full 100
  // still lands on the last entry, 8. Level 2 has an override with one entry, so its draw does not
  // matter.
  for (const Case& c : cases) {
    sequence.currentLevel = c.level;
    draws.fractions = {c.fraction};
    EXPECT_EQ(sequence.GetCurrentLevelLength(), c.length) << "level " << c.level << " draw " << c.fraction;
  }
}

TEST_F(NormalLevel, DrawsLengthThenKindAndTemplatePerSegment) {
  Kind("plain", 1);
  Kind("railed", 1, {&rails});
  Run(2);
  // One draw for the length, then a kind and a template for each of three segments: 1 + 3 * 2 = 7.
  EXPECT_EQ(draws.calls, "FFFFFFF");
  draws.calls.clear();
  Run(3);  // rails unlock here: the second segment's kind is an integer pick
  EXPECT_EQ(draws.calls, "FFFIFFF");
}

TEST_F(NormalLevel, SecondSegmentOfAnUnlockLevelIsForced) {
  Kind("plain", 1);
  UnlockableSegmentAsset& railCorner = Kind("rail-corner", 0, {&rails});
  railCorner.isCorner = true;  // forced kinds skip every rule, weight 0 included
  // Weight 0 keeps rail-corner out of the weighted choice, so its place in the middle can come
  // only from forcing, and the third segment is plain again.
  EXPECT_EQ(Run(3), (std::vector<std::string>{"plain", "rail-corner", "plain"}));
  EXPECT_EQ(sequence.cornersSpawned, 1);
  EXPECT_EQ(spawned.Count(), 3u);
  EXPECT_EQ(Run(4), (std::vector<std::string>{"plain", "plain", "plain"}));  // no longer new
}

TEST_F(NormalLevel, SingleSegmentLevelEndsAtOnceAndForcesNothing) {
  Kind("plain", 1);
  Kind("railed", 0, {&rails});
  // With a length of 1 the level ends at segment 0, and the forced kind belongs to segment 1.
  // Level 3 therefore finishes without showing its new feature.
  sequence.settings.defaultLevelLengthSettings.levelLengthWeightedChance = {{1, 1}};
  sequence.currentLevel = 3;
  sequence.Initialize();
  ASSERT_NE(sequence.NextSegment(), nullptr);
  EXPECT_TRUE(sequence.IsDone());
  EXPECT_EQ(sequence.lastSpawnedSegment->name, "plain");
}

TEST_F(NormalLevel, TestSpawnRules) {
  UnlockableSegmentAsset& plain = Kind("plain", 1);
  UnlockableSegmentAsset& corner = Kind("corner", 1);
  corner.isCorner = true;
  UnlockableSegmentAsset& jump = Kind("jump", 1);
  jump.isJump = true;
  UnlockableSegmentAsset& limited3 = Kind("limited3", 1);
  limited3.limitedSpawnCount = true;
  limited3.spawnCountLimit = 3;
  UnlockableSegmentAsset& limited0 = Kind("limited0", 1);
  limited0.limitedSpawnCount = true;
  UnlockableSegmentAsset& norepeat = Kind("norepeat", 1);
  norepeat.preventRepeats = true;

  struct State {
    int32_t segment;  // SegmentsSpawned
    int32_t corners;
    const UnlockableSegmentAsset* last;
    int32_t timesLimited3, timesLimited0;
  };
  struct Case {
    const char* what;
    const UnlockableSegmentAsset* kind;
    State state;
    bool accepted;
  };
  const Case cases[] = {
      {"corner first", &corner, {0, 0, nullptr, 0, 0}, false},
      {"corner second", &corner, {1, 0, &plain, 0, 0}, true},
      {"third corner", &corner, {3, 2, &plain, 0, 0}, false},
      {"jump first", &jump, {0, 0, nullptr, 0, 0}, false},
      {"jump after jump", &jump, {2, 0, &jump, 0, 0}, false},
      {"jump after plain", &jump, {2, 0, &plain, 0, 0}, true},
      {"limit 3 unseen", &limited3, {2, 0, &plain, 0, 0}, true},
      {"limit 3 seen once", &limited3, {2, 0, &plain, 1, 0}, false},
      {"limit 0 seen often", &limited0, {4, 0, &limited0, 0, 5}, true},
      {"repeat", &norepeat, {2, 0, &norepeat, 0, 0}, false},
      {"no repeat", &norepeat, {2, 0, &plain, 0, 0}, true},
      {"plain repeats", &plain, {2, 2, &plain, 0, 0}, true},
  };
  for (const Case& c : cases) {
    // Next() sets the number of the segment being chosen; the rest is set by hand.
    sequence.Initialize();
    // NextSegment takes this number as that of the segment it chooses, and the assertion below
    // confirms it before a rule is tested.
    sequence.currentSegmentNumber = c.state.segment;
    sequence.NextSegment();
    // These are written after NextSegment because that call makes a choice of its own and records
    // it; set earlier, the state of the case would be overwritten.
    sequence.cornersSpawned = c.state.corners;
    sequence.lastSpawnedSegment = c.state.last;
    sequence.spawnsDictionary.clear();
    // A count of zero leaves the kind out of the map, so an unseen kind is tested as a missing
    // entry, as it is in a new level.
    if (c.state.timesLimited3) sequence.spawnsDictionary[&limited3] = c.state.timesLimited3;
    if (c.state.timesLimited0) sequence.spawnsDictionary[&limited0] = c.state.timesLimited0;
    ASSERT_EQ(sequence.SegmentsSpawned(), c.state.segment);
    EXPECT_EQ(sequence.TestSpawn(*c.kind), c.accepted) << c.what;
  }
}

TEST_F(NormalLevel, NeverMoreThanTwoCornersOrTwoJumpsInARow) {
  // Plain has a weight of 1 against 100 for the others, so nearly every draw pushes towards
  // breaking a rule. It must stay in the catalogue all the same: after two corners and a jump it
  // is the one kind still allowed.
  Kind("plain", 1);
  UnlockableSegmentAsset& corner = Kind("corner", 50);
  corner.isCorner = true;
  UnlockableSegmentAsset& jump = Kind("jump", 50);
  jump.isJump = true;
  sequence.settings.defaultLevelLengthSettings.levelLengthWeightedChance = {{1, 12}};
  sequence.randomizer = &seeded;
  for (int32_t seed = 0; seed < 200; ++seed) {
    seeded.SetSeed(seed);
    const auto names = Run(1);
    EXPECT_NE(names.front(), "corner");
    EXPECT_NE(names.front(), "jump");
    EXPECT_LE(std::count(names.begin(), names.end(), "corner"), 2);
    for (size_t i = 1; i < names.size(); ++i) EXPECT_FALSE(names[i] == "jump" && names[i - 1] == "jump");
  }
}

TEST_F(NormalLevel, ForcedCornerStillCounts) {
  Kind("plain", 1);
  UnlockableSegmentAsset& corner = Kind("corner", 1000);
  corner.isCorner = true;
  UnlockableSegmentAsset& newCorner = Kind("new-corner", 0, {&corners});
  newCorner.isCorner = true;
  sequence.settings.defaultLevelLengthSettings.levelLengthWeightedChance = {{1, 6}};
  // Length, then segment 0 plain (no corner first), segment 1 forced (an integer draw),
  // segment 2 the heavy corner; after two corners only plain remains, whatever the draw.
  draws.fractions = {0, 0, 0, 0, 0.99f, 0, 0.99f, 0, 0.99f, 0, 0.99f, 0};
  const auto names = Run(5);
  EXPECT_EQ(names[0], "plain");
  EXPECT_EQ(names[1], "new-corner");
  // The total weight is 1 + 1000 + 0 = 1001, so a fraction of 0.99 draws about 991, far past the 1
  // that belongs to plain.
  EXPECT_EQ(names[2], "corner");
  // One forced corner and one drawn. If the forced one were not counted, the same 0.99 would bring
  // another heavy corner at segment 3.
  EXPECT_EQ(sequence.cornersSpawned, 2);
  for (size_t i = 3; i < names.size(); ++i) EXPECT_EQ(names[i], "plain");
}

TEST_F(NormalLevel, NoCandidateIsReportedNotInvented) {
  UnlockableSegmentAsset& corner = Kind("corner", 1);
  corner.isCorner = true;
  engine::LogCapture log;
  // The lone kind is a corner, which is barred from segment 0, so no candidate is left. The log
  // capture is already in place to catch the message.
  sequence.Initialize();
  EXPECT_EQ(sequence.NextSegment(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[MasterSequence] - level 1, segment 0: no segment kind"));
}

TEST_F(NormalLevel, SameSeedSameLevel) {
  Kind("plain", 3);
  Kind("railed", 2, {&rails});
  UnlockableSegmentAsset& corner = Kind("corner", 2, {&corners});
  corner.isCorner = true;
  sequence.settings.defaultLevelLengthSettings = LevelLengthSettings{};
  SeedBasedRandomizer r;
  // Rails are new at level 3 and corners at level 5, so forced segments are covered as well as
  // ordinary levels.
  for (int32_t level : {1, 3, 5, 40}) {
    const LevelPlan a = LevelPlan::Build(sequence, r, level, 1000);
    // Built with the same sequence and randomizer as the first plan, so anything carried over from
    // one build to the next would show as a difference.
    const LevelPlan b = LevelPlan::Build(sequence, r, level, 1000);
    EXPECT_EQ(a.kinds, b.kinds);
    EXPECT_EQ(a.templates, b.templates);
    EXPECT_EQ(a.length, static_cast<int32_t>(a.kinds.size()));
    EXPECT_EQ(r.Seed(), level + 1000);
  }
  // The lowest 32-bit value is spelled as a subtraction because 2147483648 does not fit a 32-bit
  // int literal.
  EXPECT_EQ(LevelPlan::SeedFor(2147483647, 1), -2147483647 - 1);  // wraps, no overflow
}

}  // namespace
