/*
 * These tests run analytics tasks, listeners and sender components one at a time and check the
 * events they record in a memory client. The fixture puts that client in place and builds a scene
 * with a controller, a level number and a time tracker, which the progression tests set before
 * each send. The remaining tests fill in an object's fields, trigger it and compare ids, values
 * and resource data. Several tests send more than once, so they clear the recorded events between
 * sends to keep indices and counts tied to the latest one.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/economy/CurrencyAccount.h"
#include "game/economy/CurrencyFlowReason.h"
#include "game/flow/GameController.h"
#include "game/flow/GameTimeTracker.h"
#include "game/flow/LevelPorts.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsTasks.h"
#include "game/services/analytics/GAAnalyticsListener.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/analytics/MemoryAnalyticsClient.h"
#include "game/services/analytics/ResourceFlowReporter.h"
#include "game/services/analytics/SendDesignEventBehaviour.h"
#include "game/services/analytics/SendResourceEventBehaviour.h"
#include "game/services/analytics/SendSubscriptionActionEvent.h"

using namespace Orvn;

namespace {

// The level system's answer the tasks read; the rest of the level system is not theirs.
struct LevelNumber : engine::Component, ILevelSystem {
  int level = 1;
  int CurrentLevel() const override { return level; }
  void LevelUp() override { ++level; }
  ILevelSettings* CurrentLevelSettings() const override { return nullptr; }
};

// The tests vary just the level type: 1 behaves as a normal level, while 3 makes progression
// events disappear and renames the revive events. The three screen getters share one default
// screen because the interface demands them.
struct SlotOfType : ILevelSettings {
  int type = 1;
  ScreenReference screen;
  const ScreenReference& MainMenu() const override { return screen; }
  const ScreenReference& Hud() const override { return screen; }
  const ScreenReference& LevelCompleteUi() const override { return screen; }
  int LevelTypeIndex() const override { return type; }
};

// Member order matters here: client is declared after events and refers to it, so it is destroyed
// first, while the recorder is still alive. The level and time pointers do not own anything; they
// point at components that SetUp adds to the scene's object.
struct AnalyticsTasks : testing::Test {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  MemoryAnalyticsClient events;
  ScopedAnalyticsClient client{events};
  LevelNumber* level = nullptr;
  GameTimeTracker* time = nullptr;

  void SetUp() override {
    engine::GameObject& game = scene.CreateObject("Game");
    auto& controller = game.AddComponent<GameController>();
    level = &game.AddComponent<LevelNumber>();
    // The controller's reference is typed to Component, which is why LevelNumber derives from both
    // Component and ILevelSystem.
    controller.levelSystem = engine::Ref<engine::Component>(level);
    time = &game.AddComponent<GameTimeTracker>();
    // Both times get a reference with a value of its own, so a test can set them through the
    // tracker's setters before it sends an event.
    time->totalGamePlayTime = BaseReference<float>(0.0f);
    time->secondsSpentInCurrentLevel = BaseReference<float>(0.0f);
  }
  // Builds a fresh task for each call, so nothing is carried from one status to the next. The slot
  // is bound as a plain pointer and has to stay alive until Execute returns.
  void Progression(GAProgressionStatus status, ILevelSettings* slot) {
    SendProgressionEvent task;
    task.GaProgressionStatus = status;
    task.CurrentLevelSettings.BindConstant(slot);
    task.Execute();
  }
};

}  // namespace

// Whether anything is sent depends on the slot type and the level number, and the design ids
// depend on the status. Level 200 still reports and level 201 sends nothing, so the limit is
// inclusive; type 3 sends nothing even at level 4.
TEST_F(AnalyticsTasks, ProgressionEventsByStatusTimeAndLevel) {
  SlotOfType normal, endless;
  endless.type = 3;
  struct Case {
    const char* what;
    GAProgressionStatus status;
    ILevelSettings* slot;
    int level;
    float secondsInLevel;
    std::vector<std::string> design;
    bool progression;
  };
  // A start adds its design event when the seconds in the level round to 0: 0.5 does, 0.6 becomes
  // 1 and leaves the progression event alone. A complete adds two design events and a fail adds
  // one.
  const Case cases[] = {
      {"start at half a second rounds to 0", GAProgressionStatus::Start, &normal, 4, 0.5f,
       {"Progression:Levels:Level_Level_4:Start"}, true},
      {"start past half a second", GAProgressionStatus::Start, &normal, 4, 0.6f, {}, true},
      {"complete", GAProgressionStatus::Complete, &normal, 4, 12.5f,
       {"Progression:Levels:Level_Level_4:Complete", "Progression:Completed:4"}, true},
      {"fail", GAProgressionStatus::Fail, &normal, 4, 3, {"Progression:Levels:Level_Level_4:Fail"}, true},
      {"level 200 still counts", GAProgressionStatus::Fail, &normal, 200, 3,
       {"Progression:Levels:Level_Level_200:Fail"}, true},
      {"past level 200", GAProgressionStatus::Complete, &normal, 201, 3, {}, false},
      {"an endless level", GAProgressionStatus::Start, &endless, 4, 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.events.clear();
    level->level = c.level;
    time->SecondsSpentInCurrentLevel(c.secondsInLevel);
    time->TotalGamePlayTime(77.0f);
    Progression(c.status, c.slot);
    EXPECT_EQ(events.DesignIds(), c.design);
    // The emptiness check comes first because the cases that send nothing leave no element 0 to
    // read. Looking at index 0 also fixes the order: the progression event goes out ahead of its
    // design events.
    const bool sent = !events.events.empty() && events.events[0].kind == AnalyticsEventKind::Progression;
    EXPECT_EQ(sent, c.progression);
    if (sent) {
      EXPECT_EQ(events.events[0].eventId, "Level_" + std::to_string(c.level));
      EXPECT_EQ(events.events[0].status, c.status);
    }
  }
}

TEST_F(AnalyticsTasks, DesignValuesCarryTheTimesTheyReport) {
  SlotOfType normal;
  time->TotalGamePlayTime(77.0f);
  time->SecondsSpentInCurrentLevel(0.2f);
  Progression(GAProgressionStatus::Start, &normal);
  ASSERT_EQ(events.events.size(), 2u);
  EXPECT_EQ(events.events[1].value, 77.0f);  // the total play time
  events.events.clear();
  time->SecondsSpentInCurrentLevel(12.5f);  // ties to even
  Progression(GAProgressionStatus::Complete, &normal);
  ASSERT_EQ(events.events.size(), 3u);
  // 12.5 lies halfway between 12 and 13 and goes to the even 12; rounding halves up would give 13
  // and fail here.
  EXPECT_EQ(events.events[1].value, 12.0f);
  EXPECT_EQ(events.events[2].value, 1.0f);
  events.events.clear();
  Progression(GAProgressionStatus::Fail, &normal);
  // A fail's design event carries no value at all, which is different from carrying 0.
  EXPECT_FALSE(events.events[1].value.has_value());
}

TEST_F(AnalyticsTasks, ReviveVideoEventsNameTheirKind) {
  SlotOfType normal, endless;
  endless.type = 3;
  struct Case {
    ILevelSettings* slot;
    ReviveVideoEventType type;
    const char* id;
  };
  // The slot picks the middle part of the id: type 1 gives Revive, type 3 gives TournamentRevive,
  // and a null slot gives the literal text NULL instead of dropping the event. The bound integer 9
  // arrives as the value in all three cases.
  for (const Case& c : {Case{&normal, ReviveVideoEventType::Displayed, "Rewarded:Gameplay:Revive:Displayed"},
                        Case{&endless, ReviveVideoEventType::Watched, "Rewarded:Gameplay:TournamentRevive:Watched"},
                        Case{nullptr, ReviveVideoEventType::Watched, "Rewarded:Gameplay:NULL:Watched"}}) {
    events.events.clear();
    SendReviveVideoAnalyticEvent task;
    task.loadedLevel.BindConstant(c.slot);
    task.intParam.BindConstant(9);
    task.eventType = c.type;
    task.Execute();
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].eventId, c.id);
    EXPECT_EQ(events.events[0].value, 9.0f);
  }
}

// The same task runs twice. With IntParam left unbound the event has no value; once 3 is bound,
// the value is 3.
TEST_F(AnalyticsTasks, DesignEventValueIsLeftOutAtMinusOne) {
  SendDesignEvent task;
  task.Event = "UI:Thing";
  task.Execute();
  task.IntParam.BindConstant(3);
  task.Execute();
  ASSERT_EQ(events.events.size(), 2u);
  EXPECT_FALSE(events.events[0].value.has_value());
  EXPECT_EQ(events.events[1].value, 3.0f);
}

// Four operations succeed or fail here but two events result. The withdrawal of 4 from 10 is
// reported as a sink, the withdrawal of 100 exceeds the remaining 6 and is refused, the deposit of
// -5 counts as a gain of 5, and the run's own counter stays silent.
TEST_F(AnalyticsTasks, EveryAccountPaymentIsAResourceEventWithItsReason) {
  ResourceFlowReporter reporter;
  Currency gems;
  gems.CurrencyName("Gems");
  CurrencyAccount account, runCount;
  account.currencyType = engine::Ref<Currency>(&gems);
  account.balance = BaseReference<float>(10.0f);
  runCount.currencyType = engine::Ref<Currency>(&gems);
  runCount.balance = BaseReference<float>(0.0f);
  // This account shares the Gems currency with the other one, so without the flag its deposit of 3
  // would show up as a third event.
  runCount.reportsTransactions = false;
  {
    // The reason applies while this object lives. Its block ends before the deposit below, which
    // is why that deposit falls back to the default item type.
    CurrencyFlowReason reason("UnlockRandom", "Characters");
    EXPECT_TRUE(account.Withdraw(4));
    EXPECT_FALSE(account.Withdraw(100));  // refused: nothing moved, nothing reported
  }
  account.Deposit(-5);  // deposits are signless
  runCount.Deposit(3);
  ASSERT_EQ(events.events.size(), 2u);
  const AnalyticsEvent& spent = events.events[0];
  EXPECT_EQ(spent.flow, GAResourceFlowType::Sink);
  EXPECT_EQ(spent.amount, 4.0f);
  EXPECT_EQ(spent.itemType, "UnlockRandom");
  EXPECT_EQ(spent.itemId, "Characters");
  const AnalyticsEvent& gained = events.events[1];
  EXPECT_EQ(gained.flow, GAResourceFlowType::Source);
  EXPECT_EQ(gained.currency, "Gems");
  EXPECT_EQ(gained.amount, 5.0f);
  EXPECT_EQ(gained.itemType, "Gameplay");  // outside any named reason
}

// Level 201 is past the limit for progression events, yet the pause and interstitial events still
// go out with the level number as the last part of their id.
TEST_F(AnalyticsTasks, ListenerReportsOnlyThePauseMenuInterstitialAndPauseEventsPastTheCap) {
  auto& listener = scene.CreateObject("Listener").AddComponent<GAAnalyticsListener>();
  // The listener is switched off while its fields are filled in and switched on again afterwards,
  // so that enabling it sees the pause event and the placement already set.
  listener.SetEnabled(false);
  listener.currentLevel = BaseReference<int>(201);
  listener.pauseMenuISPlacement = BaseReference<std::string>(std::string("PauseHome"));
  GameEventBase paused;
  listener.pauseButtonClicked = engine::Ref<GameEventBase>(&paused);
  listener.SetEnabled(true);
  paused.Raise();
  // LevelEnd does not match the listener's placement, so it adds no id to the expected list; the
  // two PauseHome calls add one each.
  AdManager::onInterstitialAdShown.Invoke("LevelEnd");
  AdManager::onInterstitialAdShown.Invoke("PauseHome");
  AdManager::onInterstitialAdFailedToShow.Invoke("PauseHome");
  EXPECT_EQ(events.DesignIds(), (std::vector<std::string>{"UI:Paused:None:201", "UI:HomeButtonIS:ShowSucceeded:201",
                                                          "UI:HomeButtonIS:Failed:201"}));
  // Once disabled, the listener must no longer react to the pause event: the count stays at the 3
  // events recorded before.
  listener.SetEnabled(false);
  paused.Raise();
  EXPECT_EQ(events.events.size(), 3u);
}

TEST_F(AnalyticsTasks, SenderComponentsSendWhatTheirFieldsSay) {
  engine::GameObject& o = scene.CreateObject("Buttons");
  auto& design = o.AddComponent<SendDesignEventBehaviour>();
  design.designEvent = "UI:Shop:Clicked";
  design.intParam = BaseReference<int>(4);
  design.floatParam = BaseReference<float>(2.5f);
  // Both parameters stay filled in throughout, so the type alone decides which one is sent:
  // nothing, then 4, then 2.5.
  for (auto type : {SendDesignEventBehaviour::ParamType::None, SendDesignEventBehaviour::ParamType::Int,
                    SendDesignEventBehaviour::ParamType::Float}) {
    design.paramType = type;
    design.SendDesignEvent();
  }
  ASSERT_EQ(events.events.size(), 3u);
  EXPECT_FALSE(events.events[0].value.has_value());
  EXPECT_EQ(events.events[1].value, 4.0f);
  EXPECT_EQ(events.events[2].value, 2.5f);

  events.events.clear();
  auto& subscription = o.AddComponent<SendSubscriptionActionEvent>();
  subscription.openMode = BaseReference<std::string>(std::string("MainMenu"));
  subscription.SendAnalyticEvent();
  subscription.action = SendSubscriptionActionEvent::Action::PurchasedYearly;
  subscription.SendAnalyticEvent();
  // Two sends give three ids. The first uses the component's initial action, Opened, and yields
  // one event; the yearly purchase yields its own event and a Renewed one that leaves out the open
  // mode.
  EXPECT_EQ(events.DesignIds(), (std::vector<std::string>{"Subscription:MainMenu:Opened",
                                                          "Subscription:MainMenu:PurchasedYearly",
                                                          "Subscription:Renewed:PurchasedYearly"}));

  events.events.clear();
  auto& resource = o.AddComponent<SendResourceEventBehaviour>();
  resource.resourceFlowType = GAResourceFlowType::Sink;
  resource.currencyName = BaseReference<std::string>(std::string("Keys"));
  resource.amount = BaseReference<float>(1.0f);
  resource.itemType = "ChestRoom";
  resource.itemId = "Chest";
  resource.SendResourceEvent();
  ASSERT_EQ(events.events.size(), 1u);
  EXPECT_EQ(events.events[0].flow, GAResourceFlowType::Sink);
  EXPECT_EQ(events.events[0].currency, "Keys");
  EXPECT_EQ(events.events[0].itemId, "Chest");
}
