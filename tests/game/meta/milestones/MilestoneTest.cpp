#include <gtest/gtest.h>

#include <deque>

#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/screens/MilestoneStrip.h"
#include "game/meta/milestones/MilestoneMarker.h"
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

// The strip as the HUD builds it, on a canvas of its own.
struct MilestoneViews : Milestones {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  MilestoneStrip strip;

  void SetUp() override {
    engine::Screen::Reset();
    canvas.AddComponent<engine::UIRect>();
    canvas.AddComponent<engine::UIRoot>();
    strip = MilestoneStrip::Build(canvas);
    strip.view->model = &collection;
    strip.view->nextMilestone = &next;
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) runtime.Step(1.0f / 60.0f);
  }
  engine::Transform& Strip() { return strip.view->transform(); }
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const Milestone* m : strip.view->Result()) out.push_back(m->Name());
    return out;
  }
  // Where the list stands when the cell of `index` is centred.
  float Centred(int index) {
    engine::RecyclingList& list = *strip.view->scroller;
    return list.CellStart(index) + MilestoneStrip::kCellWidth * 0.5f - list.ViewportSize() * 0.5f;
  }
};

// Shown each time the run's HUD shows: the strip hears the next milestone once however often,
// lists the valid ones nearest first, fades in only near the next one, punches and moves on
// when it changes, and folds away after the last.
TEST_F(MilestoneViews, StripFollowsTheNextMilestone) {
  Milestone& far = Add("Far", 500);
  Milestone& near = Add("Near", 200);
  Add("Zero", 0);
  next.Value(&near);
  const size_t before = next.ListenerCount();
  for (int shown = 0; shown < 3; ++shown) strip.view->Reinitialize();
  EXPECT_EQ(next.ListenerCount(), before + 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Near", "Far"}));
  EXPECT_TRUE(Strip().gameObject().activeSelf());
  EXPECT_NEAR(strip.view->scroller->ScrollPosition(), Centred(0), 1e-3f);

  near.DistanceToMilestone(150);
  Seconds(0.5f);
  EXPECT_LT(strip.view->Opacity(), 0.01f) << "more than 100 away";
  near.DistanceToMilestone(100);
  Seconds(0.5f);
  EXPECT_GT(strip.view->Opacity(), 0.95f);

  next.Value(&far);
  Seconds(0.05f);
  EXPECT_GT(Strip().localScale().x, 1.0f) << "the punch";
  Seconds(0.3f);
  EXPECT_NEAR(Strip().localScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(strip.view->scroller->ScrollPosition(), Centred(1), 1e-3f);
  ASSERT_NE(strip.view->scroller->GetCellAtDataIndex(1), nullptr);
  EXPECT_EQ(strip.view->scroller->GetCellAtDataIndex(1)->name(), "Far") << "a card takes its milestone's name";

  next.Value(nullptr);
  Seconds(0.3f);
  EXPECT_NEAR(Strip().localScale().y, 0.0f, 1e-3f);
  strip.view->Reinitialize();
  EXPECT_FLOAT_EQ(Strip().localScale().y, 1.0f) << "the next run shows it again";
}

TEST_F(MilestoneViews, StripWithNoValidMilestoneHides) {
  Add("Zero", 0);
  strip.view->Reinitialize();
  EXPECT_FALSE(Strip().gameObject().activeSelf());
  EXPECT_TRUE(strip.view->Result().empty());
}

// A marker explodes once the hero is beyond its distance, not on it; once per enable.
TEST_F(MilestoneViews, MarkerExplodesOnceJustBeyondItsMilestone) {
  Milestone& gold = Add("Gold", 300);
  IntVariable travelled;
  auto& marker = scene.CreateObject("Marker").AddComponent<MilestoneMarker>();
  marker.currentDistance = BaseReference<int>(travelled);
  marker.SetData(&gold);
  int explosions = 0;
  marker.onExplode.Add([&] { ++explosions; });
  for (auto [distance, expected] : {std::pair{299, 0}, {300, 0}, {301, 1}, {400, 1}}) {
    travelled.Value(distance);
    Seconds(0.05f);
    EXPECT_EQ(explosions, expected) << "at " << distance;
  }
  marker.gameObject().SetActive(false);
  marker.gameObject().SetActive(true);
  EXPECT_FALSE(marker.exploded);
  Seconds(0.05f);
  EXPECT_EQ(explosions, 2);
}

}  // namespace
