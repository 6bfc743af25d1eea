/*
 * Tests the offer that multiplies a currency reward, from the choice between normal and special to
 * the payout and the analytics id. An offer counts levels; from the third on it can be special,
 * either forced once per calendar day or won by a random draw. The controller keeps one offer per
 * asset and publishes the multiplier, and a flow task then raises a balance to the product over
 * several frames. The fixture fixes both clock and draw, so the sequences are repeatable.
 */
#include <gtest/gtest.h>

#include "engine/flow/ParameterBinder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "game/core/ClockText.h"
#include "game/economy/offer/MultiplyCurrencyOffer.h"
#include "game/economy/offer/MultiplyCurrencyOfferAsset.h"
#include "game/economy/offer/MultiplyCurrencyOfferController.h"
#include "game/economy/offer/MultiplyCurrencyTasks.h"
#include "game/level/LevelSettings.h"

using namespace Orvn;

namespace {

struct MultiplyOfferTest : testing::Test {
  // Lives outside the offers, so the date of the last forced special carries over when a test
  // creates a second offer to play a new run.
  UDateTimeVariable lastForced;
  MultiplyCurrencyOfferAsset asset;
  float draw = 0.99f;  // the special chance's draw: 0.99 never wins, 0.0 always does

  MultiplyOfferTest() {
    asset.Multiplier = 3;
    asset.SpecialOfferMultiplier = 5;
    asset.LastForcedSpecialOfferDate = &lastForced;
    At("2027-02-14T10:00:00");
  }
  // The clock is shared by the whole process, so the system time is restored for whatever test
  // follows.
  ~MultiplyOfferTest() override { engine::WallClock::UseSystem(); }
  // The parsed result is dereferenced directly, so the text has to be a valid instant.
  static void At(const char* when) { engine::WallClock::StartAt(*ParseClockInstant(when)); }
  MultiplyCurrencyOffer Offer() {
    MultiplyCurrencyOffer offer(asset);
    // Reads draw at the time of each call, so a test can change the luck of an existing offer. The
    // lambda holds the fixture, which must outlive the offer.
    offer.random = [this] { return draw; };
    return offer;
  }
  // The special flag after each of `levels` updates.
  static std::string Run(MultiplyCurrencyOffer& offer, int levels) {
    std::string flags;
    for (int i = 0; i < levels; ++i) {
      offer.UpdateMultiplyCurrencyOffer();
      flags += offer.IsSpecialOffer ? 'S' : 'n';
    }
    return flags;
  }
};

TEST_F(MultiplyOfferTest, TheThirdLevelOfTheDayIsForcedSpecialOnceThenTheChanceDecides) {
  MultiplyCurrencyOffer offer = Offer();
  EXPECT_EQ(Run(offer, 2), "nn");
  EXPECT_EQ(offer.CurrentMultiplier(), 3);
  // Special although a draw of 0.99 loses, so this one is forced, and the multiplier moves from 3
  // to 5.
  EXPECT_EQ(Run(offer, 1), "S");
  EXPECT_EQ(offer.CurrentMultiplier(), 5);
  EXPECT_EQ(lastForced.Value().dateTime, DateTime(2027, 2, 14, 0, 0, 0)) << "the calendar day, not the hour";
  draw = 0.99f;
  EXPECT_EQ(Run(offer, 2), "nn");
  // The forced special of the day is spent, so this one comes from the winning draw.
  draw = 0.0f;
  EXPECT_EQ(Run(offer, 1), "S");
}

TEST_F(MultiplyOfferTest, AcceptingMakesTheNextOffersNormalUntilTheThresholdAgain) {
  draw = 0.0f;  // the chance would make every eligible offer special
  MultiplyCurrencyOfferController controller;
  auto offer = std::make_unique<MultiplyCurrencyOffer>(Offer());
  MultiplyCurrencyOffer& o = *offer;
  controller.CurrentOffer(&o);
  // The first two levels stay normal in spite of a winning draw: the chance does not count before
  // the third level.
  EXPECT_EQ(Run(o, 3), "nnS");
  controller.MultiplyCurrencyOfferAccepted();
  EXPECT_EQ(controller.CurrentOfferMultiplier(), 3);
  // Accepting restarts the count, so two normal levels come first again.
  EXPECT_EQ(Run(o, 3), "nnS");
}

TEST_F(MultiplyOfferTest, TheForcedSpecialComesOncePerCalendarDay) {
  MultiplyCurrencyOffer first = Offer();
  EXPECT_EQ(Run(first, 3), "nnS");
  // A new run the same day (later hour): no second forced offer.
  At("2027-02-14T23:30:00");
  MultiplyCurrencyOffer again = Offer();
  EXPECT_EQ(Run(again, 3), "nnn");
  // Early the next morning, before the hour of yesterday's offer: forced again.
  At("2027-02-15T06:00:00");
  MultiplyCurrencyOffer tomorrow = Offer();
  EXPECT_EQ(Run(tomorrow, 3), "nnS");
}

TEST_F(MultiplyOfferTest, AStoredDateWithAnHourDoesNotHoldTomorrowBack) {
  // 14 hours before the fixture's clock, on the previous date. Comparing full days elapsed would
  // hold the forced special back.
  lastForced.Value(UDateTime(DateTime(2027, 2, 13, 20, 0, 0)));
  MultiplyCurrencyOffer offer = Offer();
  EXPECT_EQ(Run(offer, 3), "nnS");
}

TEST_F(MultiplyOfferTest, ControllerKeepsOneOfferPerAssetAndNoneForASlotWithout) {
  LevelSettings a, b, none;
  a.multiplyCurrencyOffer = &asset;
  b.multiplyCurrencyOffer = &asset;
  MultiplyCurrencyOfferController controller;
  MultiplyCurrencyOffer* offer = controller.GetMultiplyCurrencyOffer(&a);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(controller.GetMultiplyCurrencyOffer(&b), offer) << "slots sharing an asset share its state";
  EXPECT_EQ(controller.GetMultiplyCurrencyOffer(&none), nullptr);
  EXPECT_EQ(controller.GetMultiplyCurrencyOffer(nullptr), nullptr);

  IntVariable published;
  controller.currentOfferMultiplier = BaseReference<int>(published);
  controller.currentLevel = &none;
  controller.UpdateMultiplyCurrencyOffer();
  EXPECT_EQ(controller.CurrentOffer(), nullptr);
  // Without an offer the published multiplier is 1, which leaves a reward unchanged.
  EXPECT_EQ(published.Value(), 1);
  controller.MultiplyCurrencyOfferAccepted();  // nothing to accept: no crash, nothing changes
  controller.currentLevel = &a;
  controller.UpdateMultiplyCurrencyOffer();
  EXPECT_EQ(controller.CurrentOffer(), offer);
  // One level counted: the earlier update, on a level without an offer, did not touch this one. A
  // first level cannot be special, so the 3 below does not depend on the controller's own draw.
  EXPECT_EQ(offer->LevelsSinceLastAcceptedOffer, 1);
  EXPECT_EQ(published.Value(), 3);
}

struct MultiplyCurrencyTaskTest : testing::Test {
  engine::Runtime runtime;
  FloatVariable balance;
  // Lets the task read and write its target through an untyped pointer. Both casts assume a
  // FloatVariable, so this kind must not be bound to anything else.
  const engine::flow::VariableKind<float> kind{
      "FloatVariable", [](const void* v) { return static_cast<const FloatVariable*>(v)->Value(); },
      [](void* v, const float& x) { static_cast<FloatVariable*>(v)->Value(x); }};

  // Steps frames of 1/60 s until the task ends; the seconds it took.
  float RunTask(MultiplyCurrency& task, std::vector<float>* seen = nullptr) {
    float seconds = 0;
    auto status = task.Execute();
    while (status == engine::flow::TaskStatus::Running && seconds < 5.0f) {
      runtime.Step(1.0f / 60.0f);
      seconds += 1.0f / 60.0f;
      if (seen) seen->push_back(balance.Value());
      status = task.Execute();
    }
    EXPECT_EQ(status, engine::flow::TaskStatus::Success);
    return seconds;
  }
};

TEST_F(MultiplyCurrencyTaskTest, CountsUpQuicklyAtFirstAndLandsOnTheProduct) {
  balance.Value(120);
  MultiplyCurrency task;
  task.Target.BindAsset(&balance, kind, "Balance");
  task.Multiplier.BindConstant(3);
  std::vector<float> seen;
  EXPECT_NEAR(RunTask(task, &seen), MultiplyCurrency::kSeconds, 0.05f);
  EXPECT_FLOAT_EQ(balance.Value(), 360.0f);
  ASSERT_GT(seen.size(), 10u);
  // 120 times 3 is 360, a gain of 240. Passing 300 means over 180 of it is done by then, where a
  // linear count would stand near 180 in total.
  EXPECT_GT(seen[seen.size() / 4], 300.0f) << "out-expo: most of the way in the first quarter";
  EXPECT_EQ(task.Label(), "Multiply Currency [Balance] by 3");
}

TEST_F(MultiplyCurrencyTaskTest, ByOneLeavesTheTargetAndStillTakesHalfASecond) {
  balance.Value(80);
  // No multiplier is bound, so the task's default has to act as 1, and the wait is kept although
  // the value does not change.
  MultiplyCurrency task;
  task.Target.BindAsset(&balance, kind, "Balance");
  EXPECT_NEAR(RunTask(task), MultiplyCurrency::kSeconds, 0.05f);
  EXPECT_FLOAT_EQ(balance.Value(), 80.0f);
}

}  // namespace

namespace {

TEST(SendMultiplyCurrencyOfferAnalyticsEvent, NamesTheLevelKindTheSpecialAndTheStep) {
  using Task = SendMultiplyCurrencyOfferAnalyticsEvent;
  struct Case {
    int levelType;
    bool special;
    Task::EventType type;
    const char* id;
  };
  // The level type picks the name, a special offer adds its suffix before the step, and a type
  // without a name, here 3, gives an empty id.
  for (const Case& c : {Case{1, false, Task::EventType::Displayed, "Rewarded:Meta:NormalLevelClaim:Displayed"},
                        Case{1, true, Task::EventType::Watched, "Rewarded:Meta:NormalLevelClaimSpecial:Watched"},
                        Case{0, true, Task::EventType::Displayed, "Rewarded:Meta:GemRushClaimSpecial:Displayed"},
                        Case{3, false, Task::EventType::Watched, ""}})
    EXPECT_EQ(Task::EventId(c.levelType, c.special, c.type), c.id);
}

}  // namespace
