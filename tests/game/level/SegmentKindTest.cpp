/*
 * Checks the rules that decide when a segment kind may appear: the unlock level of a feature, the
 * enabled and unlocked tests of a kind, the weighted choice of its template, and the lists a
 * collection builds from them. Everything is made in code with small helpers, so no content files
 * are read. Kinds hold plain pointers to features and collections hold plain pointers to kinds, so
 * the objects pointed at have to live longer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/level/UnlockAsset.h"
#include "game/level/UnlockableSegmentAsset.h"
#include "game/level/UnlockableSegmentAssetCollection.h"

namespace {

// The key also serves as the name. The fallback matters only for a key that has no known setting.
UnlockAsset Feature(const std::string& key, int32_t fallback = 0) {
  UnlockAsset a;
  a.name = key;
  a.unlockedObjectName = key;
  a.unlockedAtLevel = fallback;
  return a;
}

TEST(UnlockAsset, KnownFeaturesUnlockOneAboveTheirSetting) {
  const std::pair<const char*, int32_t> cases[] = {{"JUMPS", 1},   {"BUMPS", 1},  {"RAILS", 3},  {"CORNERS", 5},
                                                   {"BOOSTS", 9},  {"SLOPES", 13}, {"RAMPS", 17}, {"LOOPS", 21}};
  engine::LogCapture log;
  // The fallback of 99 matches none of the expected levels, so a result that came from the asset's
  // own field would be noticed.
  for (const auto& [key, level] : cases) EXPECT_EQ(Feature(key, 99).UnlockedAtLevel(), level) << key;
  EXPECT_TRUE(log.Entries().empty());
}

TEST(UnlockAsset, UnknownKeyLogsEveryReadAndUsesItsOwnLevel) {
  engine::LogCapture log;
  const UnlockAsset odd = Feature("SPINNERS", 7);
  EXPECT_EQ(odd.UnlockedAtLevel(), 7);
  EXPECT_EQ(odd.UnlockedAtLevel(), 7);
  // Two reads give two errors: the fallback is neither remembered nor logged just once.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No remote value found! setting default unlock value"));
}

struct SegmentKinds : testing::Test {
  UnlockAsset rails = Feature("RAILS"), corners = Feature("CORNERS"), jumps = Feature("JUMPS");

  // A template is given as its name, its weight and whether it is new. The default is one template
  // that is not new, so a kind made without a list is enabled.
  static UnlockableSegmentAsset Kind(std::vector<const UnlockAsset*> required, std::vector<LevelSegmentAsset> templates = {{"t", 1, false}}) {
    UnlockableSegmentAsset k;
    k.name = "kind";
    k.spawnChanceWeight = 1;
    k.requiresUnlocks = !required.empty();
    k.requiredUnlocks = std::move(required);
    k.segmentRepresentations = std::move(templates);
    return k;
  }
};

TEST_F(SegmentKinds, EnabledNeedsTheSwitchAndATemplateThatIsNotNew) {
  UnlockableSegmentAsset plain = Kind({}, {{"a", 1, true}, {"b", 1, false}});
  EXPECT_TRUE(plain.IsEnabled());
  plain.isEnabled = false;
  EXPECT_FALSE(plain.IsEnabled());
  // Allowing new templates does not override the switch.
  EXPECT_FALSE(plain.IsEnabled(true));

  const UnlockableSegmentAsset allNew = Kind({}, {{"a", 1, true}, {"b", 1, true}});
  EXPECT_FALSE(allNew.IsEnabled());
  EXPECT_TRUE(allNew.IsEnabled(true));  // with new obstacles on, templates are not checked
}

// A kind is unlocked from the highest level among its features, and "unlocked this level" holds
// only on exactly that level. Rails at 3 and corners at 5 give false at 4, both true at 5, and
// only unlocked at 6.
TEST_F(SegmentKinds, UnlockTestsFollowTheLatestRequiredFeature) {
  const UnlockableSegmentAsset free = Kind({});
  const UnlockableSegmentAsset railCorner = Kind({&rails, &corners});
  const UnlockableSegmentAsset jump = Kind({&jumps});
  UnlockableSegmentAsset ignoring = Kind({&corners});
  // The feature stays in the list but is ignored while this switch is off, so the kind is open at
  // level 1 and is never counted as newly unlocked.
  ignoring.requiresUnlocks = false;
  struct Case {
    const UnlockableSegmentAsset* kind;
    int32_t level;
    bool unlocked, thisLevel;
  };
  const Case cases[] = {
      {&free, 1, true, false},      {&jump, 1, true, true},        {&jump, 2, true, false},
      {&railCorner, 3, false, false},  // rails unlock at 3, but corners not yet
      {&railCorner, 4, false, false}, {&railCorner, 5, true, true}, {&railCorner, 6, true, false},
      {&ignoring, 1, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.kind->IsUnlocked(c.level), c.unlocked) << "level " << c.level;
    EXPECT_EQ(c.kind->IsUnlockedThisLevel(c.level), c.thisLevel) << "level " << c.level;
  }
}

TEST_F(SegmentKinds, TemplateChoiceLeavesOutNewTemplates) {
  // "new" outweighs "old" by 100 to 1, so with new templates allowed about 49.5 of 50 picks are
  // expected to be "new" and the limit of 40 leaves ample room. "none" has weight 0 and must not
  // be drawn.
  const UnlockableSegmentAsset kind = Kind({}, {{"new", 100, true}, {"old", 1, false}, {"none", 0, false}});
  SeedBasedRandomizer r(3);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(kind.PickRandomSegment(r)->segmentRepresentation, "old");
  int newOnes = 0;
  for (int i = 0; i < 50; ++i) newOnes += kind.PickRandomSegment(r, true)->segmentRepresentation == "new";
  EXPECT_GT(newOnes, 40);
  const UnlockableSegmentAsset onlyNew = Kind({}, {{"new", 1, true}});
  // With nothing to choose from the result is null, so callers have to check it.
  EXPECT_EQ(onlyNew.PickRandomSegment(r), nullptr);
}

TEST_F(SegmentKinds, CollectionListsEnabledUnlockedKindsInOrder) {
  // The last kind, d, has only a new template. It is not enabled and so is absent from every list,
  // although it needs no feature.
  UnlockableSegmentAsset a = Kind({}), b = Kind({&rails}), c = Kind({&jumps}), d = Kind({}, {{"n", 1, true}});
  UnlockableSegmentAssetCollection all;
  for (auto* k : {&a, &b, &c, &d}) all.Add(k);
  EXPECT_EQ(all.GetAllUnlockedSegments(1), (std::vector<const UnlockableSegmentAsset*>{&a, &c}));
  EXPECT_EQ(all.GetSegmentsUnlockedOnLevel(1), (std::vector<const UnlockableSegmentAsset*>{&c}));
  EXPECT_EQ(all.GetAllUnlockedSegments(3), (std::vector<const UnlockableSegmentAsset*>{&a, &b, &c}));
  EXPECT_EQ(all.GetSegmentsUnlockedOnLevel(3), (std::vector<const UnlockableSegmentAsset*>{&b}));
}

}  // namespace
