/*
 * Tests the seasonal event's gift prices, the checks on its content and the task that starts and
 * ends it. A price comes from a requirement string parsed into numbers, with the gift's own price
 * as the fallback, and content is checked by loading small asset files that must be refused. The
 * start task runs on a settable clock with an in-memory analytics client. Its variables keep their
 * values from one Run to the next, so a test moves the clock and runs it again as a later level
 * would.
 */
#include <gtest/gtest.h>

#include "engine/assets/FieldReader.h"
#include "engine/time/WallClock.h"
#include "game/meta/event/EventKinds.h"
#include "game/meta/event/InitializeVDEvent.h"
#include "game/meta/event/UpdateVDGiftProgress.h"
#include "game/services/DVRHelper.h"
#include "game/services/RemoteConfigSource.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/analytics/MemoryAnalyticsClient.h"
#include "game/shop/ShopKinds.h"
#include "tests/game/core/SharedStateWorld.h"

using namespace Orvn;

namespace {

constexpr int64_t kSecond = 1'000'000;
// 2027-02-10, 10:00 and a few seconds, local time of the test's clock.
constexpr int64_t kMorning = 1'802'253'600 * kSecond;
constexpr int64_t kSeasonDay = 86'400 * kSecond;

// Numbers the pieces from 1 (Piece1, Piece2, ...) so that no two gifts share one, which loaded
// content may not do either.
void Fill(VDGiftCollection& gifts, std::vector<int32_t> prices) {
  for (size_t i = 0; i < prices.size(); ++i) gifts.Add(VDGift{prices[i], "Piece" + std::to_string(i + 1)});
}

// The start task as the main flow runs it before each level, over stored-looking values.
struct SeasonalEventStart : testing::Test {
  // Declared before the scoped client that refers to it, so it is also destroyed after it.
  MemoryAnalyticsClient analytics;
  ScopedAnalyticsClient scoped{analytics};
  DVR remote = DVR::Read(RemoteConfigSource());
  Orvane::InitializeVDEvent task;

  SeasonalEventStart() {
    engine::WallClock::StartAt(kMorning);
    remote.EVENT_ENABLED = true;
    task.remote = &remote;
  }
  ~SeasonalEventStart() override { engine::WallClock::UseSystem(); }
  // Reset lets the same task object execute again; the tests rely on the event's dates, gift index
  // and hearts surviving it.
  engine::flow::TaskStatus Run() {
    task.Reset();
    return task.Execute();
  }
};

}  // namespace

TEST(SeasonalEventPrices, FollowTheRequirementAndFallBackToTheGiftsOwn) {
  VDGiftCollection six, seven;
  Fill(six, {5, 6, 7, 8, 9, 10});
  Fill(seven, {5, 6, 7, 8, 9, 10, 11});
  const std::vector<int32_t> shipped = DVRHelper::ParseRequirement("15_30_45_60_75_90");
  // The gifts' own prices here are 5 to 10, so 15 at index 0 up to 90 at index 5 can only come
  // from the requirement.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Orvane::UpdateVDGiftProgress::PriceOf(six, i, shipped), 15.0f * (i + 1));
  struct Case {
    const char* what;
    const VDGiftCollection& gifts;
    int index;
    const char* requirement;
    float price;
  } cases[] = {
      {"a seventh gift takes the last entry", seven, 6, "15_30_45_60_75_90", 90},
      {"past the last gift, the last gift's price", six, 9, "15_30_45_60_75_90", 90},
      {"an entry of 0 gives the gift's own", six, 1, "15_0_45", 6},
      {"a piece that is no number gives the gift's own", six, 2, "15_30_x", 7},
      {"an empty requirement gives the gift's own", six, 3, "", 8},
      {"a negative entry gives the gift's own", six, 0, "-4", 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Orvane::UpdateVDGiftProgress::PriceOf(c.gifts, c.index, DVRHelper::ParseRequirement(c.requirement)),
              c.price)
        << c.what;
}

TEST(SeasonalEventContent, RefusesGiftsThatCannotBeEarnedOrShown) {
  // Each pair is an items array and the text its error must contain; for the repeated piece that
  // includes items[1], the second of the two.
  const std::pair<const char*, const char*> bad[] = {
      {R"([{"price": 0, "puzzlePiece": "A"}])", "price"},
      {R"([{"price": -5, "puzzlePiece": "A"}])", "price"},
      {R"([{"price": 5, "puzzlePiece": ""}])", "puzzlePiece"},
      {R"([{"price": 5, "puzzlePiece": "A"}, {"price": 9, "puzzlePiece": "A"}])", "items[1].puzzlePiece"},
      {R"([])", "items"},
  };
  for (const auto& [items, field] : bad) {
    // A new world and registry for each case keep one case's file and assets out of the next.
    testing_support::SharedStateWorld world;
    world.Write("gifts.assets.json",
                std::string(R"({"assets": [{"name": "Gifts", "kind": "VDGiftCollection", "items": )") + items + "}]}");
    engine::AssetRegistry registry;
    RegisterSharedStateKinds(registry);
    RegisterEventKinds(registry);
    try {
      // Load must throw here. Only ContentError is caught, so an exception of another type fails
      // the test as well.
      registry.Load(world.content.Path());
      ADD_FAILURE() << items << " was accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
    }
  }
}

TEST_F(SeasonalEventStart, WithTheSwitchOffANewPlayerMeetsNothing) {
  remote.EVENT_ENABLED = false;
  EXPECT_EQ(Run(), engine::flow::TaskStatus::Failure);
  EXPECT_FALSE(task.EventHasBeenActivated.Get());
  EXPECT_TRUE(analytics.DesignIds().empty());
}

// Seven days from the day it starts, counted by calendar day; the seventh ends it.
TEST_F(SeasonalEventStart, RunsSevenDaysThenExpires) {
  EXPECT_EQ(Run(), engine::flow::TaskStatus::Success);
  EXPECT_EQ(task.DaysRemaining.Get(), 7);
  EXPECT_EQ(task.EventStartDate.Get().dateTime, DateTime::Now().Date());
  // Late on the sixth day: one left.
  engine::WallClock::Advance(6 * kSeasonDay + 13 * 3600 * kSecond);
  EXPECT_EQ(Run(), engine::flow::TaskStatus::Success);
  // 10:00 on the 10th plus 6 days and 13 hours is 23:00 on the 16th: six dates have passed, and 7
  // - 6 = 1.
  EXPECT_EQ(task.DaysRemaining.Get(), 1);
  EXPECT_FALSE(task.EventExpired.Get());
  // Now 11:00 on the 17th, the seventh change of date, so none remain.
  engine::WallClock::Advance(12 * 3600 * kSecond);
  EXPECT_EQ(Run(), engine::flow::TaskStatus::Failure);
  EXPECT_EQ(task.DaysRemaining.Get(), 0);
  EXPECT_TRUE(task.EventExpired.Get());
  EXPECT_FALSE(task.EventHasBeenActivated.Get());
  // Two successful runs leave a single EnterEvent: entering is logged when the event starts, not
  // on each run.
  EXPECT_EQ(analytics.DesignIds(),
            (std::vector<std::string>{"SeasonalEvent:Valentines:Progression:EnterEvent",
                                      "SeasonalEvent:Valentines:Progression:DidntComplete"}));
}

// An event that starts again after one expired begins from its first gift with no hearts.
TEST_F(SeasonalEventStart, ANewEventStartsFromTheFirstGift) {
  Run();
  task.CurrentGiftIndex.Set(4);
  task.CurrentHeartBalance.Set(70.0f);
  engine::WallClock::Advance(3 * kSeasonDay);
  Run();
  EXPECT_EQ(task.CurrentGiftIndex.Get(), 4) << "a running event keeps its gifts";
  // 3 + 4 days make seven since the start, so the next Run only expires the event and a further
  // one on the same date starts it anew.
  engine::WallClock::Advance(4 * kSeasonDay);
  Run();  // expires
  EXPECT_EQ(Run(), engine::flow::TaskStatus::Success);
  EXPECT_EQ(task.CurrentGiftIndex.Get(), 0);
  EXPECT_EQ(task.CurrentHeartBalance.Get(), 0.0f);
  EXPECT_EQ(task.DaysRemaining.Get(), 7);
  EXPECT_FALSE(task.EventExpired.Get());
}
