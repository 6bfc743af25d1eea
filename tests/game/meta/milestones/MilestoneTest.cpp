#include <gtest/gtest.h>

#include <deque>

#include "game/meta/milestones/MilestoneTasks.h"
#include "game/meta/milestones/MilestoneTracker.h"
#include "tests/game/meta/tournament/TournamentWorld.h"

using namespace Orvn;

namespace {

struct Milestones : testing::Test {
  std::deque<Milestone> owned;
  MilestoneCollection collection;
  MilestoneVariable next;
  std::vector<std::string> announced;

  Milestones() {
    next.AddListener([this](Milestone* m) { announced.push_back(m ? m->Name() : "none"); });
  }
  Milestone& Add(const char* name, int distance) {
    Milestone& m = owned.emplace_back();
    m.milestoneName = name;
    m.distance = BaseReference<int>(distance);
    collection.Add(engine::Ref<Milestone>(&m));
    return m;
  }
  std::vector<std::string> Valid() const {
    std::vector<std::string> out;
    for (const Milestone* m : collection.SortedValidMilestones()) out.push_back(m->Name());
    return out;
  }
};

TEST_F(Milestones, OnlyEnabledMilestonesBeyondTheirConditionAndAboveZeroAreValid) {
  Milestone& best = Add("Best", 300);
  Add("Zero", 0);
  Add("Below", -5);
  Milestone& same = Add("Same", 300);
  same.conditionalMilestone = &best;
  Milestone& beyond = Add("Beyond", 400);
  beyond.conditionalMilestone = &best;
  Add("Near", 100);
  Add("Off", 50).enabled = BaseReference<bool>(false);
  EXPECT_EQ(Valid(), (std::vector<std::string>{"Near", "Best", "Beyond"}));
}

// Reaching a milestone's distance exactly passes it, but the next one is announced only
// once a second has gone since the last change, however fast the hero rides.
TEST_F(Milestones, PassedMilestonesAreAnnouncedADelayApart) {
  Milestone& first = Add("First", 100);
  Add("Second", 105);
  Add("Behind", 20);
  MilestoneTracker tracker;
  ASSERT_TRUE(tracker.Start(collection, 50, next, 1.0f));
  EXPECT_EQ(announced, (std::vector<std::string>{"First"})) << "one behind the hero is never queued";
  EXPECT_TRUE(tracker.Step(0.1f, 60));
  EXPECT_EQ(first.DistanceToMilestone(), 40);
  // 0.7 s in, both passed within 0.3 s: still First.
  EXPECT_TRUE(tracker.Step(0.3f, 100));
  EXPECT_TRUE(tracker.Step(0.3f, 106));
  EXPECT_EQ(next.Value(), &first);
  EXPECT_TRUE(tracker.Step(0.3f, 107));
  EXPECT_EQ(announced, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(first.DistanceToMilestone(), 0);
  EXPECT_TRUE(tracker.Step(0.5f, 108)) << "Second waits its own second";
  EXPECT_FALSE(tracker.Step(0.5f, 108));
  EXPECT_EQ(announced.back(), "none");
}

TEST_F(Milestones, NothingAheadEndsAtOnce) {
  Add("Behind", 20);
  MilestoneTracker tracker;
  EXPECT_FALSE(tracker.Start(collection, 20, next, 1.0f));
  EXPECT_EQ(next.Value(), nullptr);
}

// Tier milestones take their tier's best ranked score; an empty tier leaves its distance.
TEST_F(Milestones, TierMilestonesTakeTheBestScoreOfTheirTier) {
  tournamentworld::Field field;
  for (int score : {950, 940, 700, 650, 600, 120}) field.Entrant("P", score);
  field.Entrant("Unranked", 5000);
  field.tournament.RankPlayers();
  field.players[6]->Rank(0);
  Milestone& gold = Add("Gold", 1);
  gold.tierMilestone = &field.gold;
  Milestone& bronze = Add("Bronze", 1);
  bronze.tierMilestone = &field.bronze;
  Milestone& personal = Add("Best", 77);
  InitializeMilestones::Apply(collection, field.tournament);
  // Ranks: 5000 (then unranked), 950 2nd, ..., 600 6th, 120 7th.
  EXPECT_EQ(gold.Distance(), 950);
  EXPECT_EQ(bronze.Distance(), 600) << "the unranked entrant maps to the last tier but counts in none";
  EXPECT_EQ(personal.Distance(), 77);

  field.players.Clear();
  gold.Distance(123);
  InitializeMilestones::Apply(collection, field.tournament);
  EXPECT_EQ(gold.Distance(), 123);
}

}  // namespace
