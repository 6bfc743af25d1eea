#include <gtest/gtest.h>

#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/StateMachine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WallClock.h"
#include "game/core/SharedVariables.h"
#include "game/flow/FlowAssetBridge.h"
#include "game/flow/tasks/GeneralTasks.h"
#include "game/meta/DelayCall.h"
#include "game/meta/DelayShow.h"
#include "game/meta/DelayShowController.h"
#include "game/meta/MetaTasks.h"
#include "tests/game/core/SharedStateWorld.h"

using namespace Orvn;

namespace {

constexpr int64_t kDay = 24LL * 3600 * 1'000'000;
constexpr int64_t kNoon = 1'773'144'000LL * 1'000'000;

// A scene with the pacing controller and one delayed pop-up that counts its shows and hides.
struct DelayShowTest : testing::Test {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  DelayShowController* controller = nullptr;
  engine::GameObject* popup = nullptr;
  int shows = 0, hides = 0;

  DelayShowTest() {
    controller = &scene.CreateObject("Hub").AddComponent<DelayShowController>();
    popup = &scene.CreateObject("Popup");
    popup->SetActive(false);
    auto& delay = popup->AddComponent<DelayShow>();
    delay.show.Add([this] { ++shows; });
    delay.hide.Add([this] { ++hides; });
  }
  void Seconds(float s) {
    for (int frames = static_cast<int>(s * 10.0f + 0.5f); frames > 0; --frames) runtime.Step(0.1f);
  }
};

// Global settings (3 s delay, 5 s apart): within 5 s of the start it shows at once; later
// it waits 3 s; a second pop-up soon after a delayed show is shown at once again.
TEST_F(DelayShowTest, ShowsAtOnceSoonAfterTheLastDelayedShowElseAfterTheDelay) {
  popup->SetActive(true);
  EXPECT_EQ(shows, 1) << "the start counts as a delayed show at time 0";
  popup->SetActive(false);
  Seconds(6);
  popup->SetActive(true);
  Seconds(2.9f);
  EXPECT_EQ(shows, 1);
  Seconds(0.3f);
  EXPECT_EQ(shows, 2);
  popup->SetActive(false);
  Seconds(1);
  popup->SetActive(true);
  EXPECT_EQ(shows, 3) << "a delayed show 1 s ago";
}

// Disabled during its wait it hides and does not show, but the wait still counts as a
// delayed show; enabled again during the wait, it shows once, not twice.
TEST_F(DelayShowTest, DisabledDuringTheWaitShowsOnceWhenEnabledAgain) {
  Seconds(6);
  popup->SetActive(true);
  Seconds(1);
  popup->SetActive(false);
  EXPECT_EQ(hides, 1);
  Seconds(2.5f);
  EXPECT_EQ(shows, 0);
  EXPECT_NEAR(controller->timeSinceLastDelayedShow, engine::Time::time(), 0.6f);

  Seconds(6);
  popup->SetActive(true);
  Seconds(1);
  popup->SetActive(false);
  popup->SetActive(true);
  Seconds(5);
  EXPECT_EQ(shows, 1);
}

TEST_F(DelayShowTest, DelayCallFiresOncePerReset) {
  int calls = 0;
  auto& call = scene.CreateObject("Call").AddComponent<DelayCall>();
  call.delay = BaseReference<float>(1.0f);
  call.onExecute.Add([&] { ++calls; });
  Seconds(0.8f);
  EXPECT_EQ(calls, 0);
  Seconds(3);
  EXPECT_EQ(calls, 1);
  call.ResetCall();
  Seconds(1.2f);
  EXPECT_EQ(calls, 2);
}

// The once-a-day tasks over a stored date, on the game clock.
struct OnceADayTest : testing::Test {
  testing_support::SharedStateWorld world;
  std::unique_ptr<FlowAssetBridge> bridge;
  engine::flow::TaskRegistry tasks;

  OnceADayTest() {
    engine::WallClock::StartAt(kNoon);
    RegisterGeneralTasks(tasks);
    RegisterMetaTasks(tasks);
    FlowAssetBridge::RegisterSharedStateKinds();
    world.Load(R"({"name": "LastDay", "kind": "UDateTimeVariable", "isPref": true, "prefKey": "offer.lastDay"},
                  {"name": "Ready", "kind": "BoolVariable"})");
    bridge = std::make_unique<FlowAssetBridge>(*world.registry);
  }
  ~OnceADayTest() override { engine::WallClock::UseSystem(); }

  // A graph that offers a pop-up when it is a new day and the player is ready; ticked a few times.
  bool Offered() {
    auto g = engine::flow::FlowGraphLoader(tasks, bridge.get()).LoadText(R"({"type": "fsm", "start": "Wait", "states": [
      {"name": "Wait", "transitions": [{"to": "Offer", "conditions": [
        {"task": "Orvane.OnceADay", "params": {"LastExecuteDate": {"asset": "LastDay"}}},
        {"task": "CheckBooleanVariable", "params": {"valueA": {"asset": "Ready"}}}]}]},
      {"name": "Offer"}]})", "offer.json");
    g->Start();
    for (int i = 0; i < 3; ++i) g->Tick();
    return static_cast<engine::flow::StateMachine&>(*g).CurrentStateName() == "Offer";
  }
  bool SucceedsToday() {
    auto g = engine::flow::FlowGraphLoader(tasks, bridge.get()).LoadText(R"({"type": "fsm", "states": [{"name": "S",
      "enter": [{"task": "Orvane.SucceedOncePerDay", "params": {"LastExecuteDate": {"asset": "LastDay"}}}]}]})", "s.json");
    g->Start();
    return static_cast<engine::flow::StateMachine&>(*g).states()[0]->enter[0]->Status() ==
           engine::flow::TaskStatus::Success;
  }
  void Ready(bool v) { world.registry->Get<BoolVariable>("Ready").Value(v); }
};

}  // namespace

// Asked while the player is not ready, the day is not used up; the offer that is made uses
// it, also across a restart; the next day it is offered again; a date moved back stays
// without offers until the stored day has passed again.
TEST_F(OnceADayTest, OnlyAnOfferMadeUsesUpTheDay) {
  Ready(false);
  EXPECT_FALSE(Offered());
  Ready(true);
  EXPECT_TRUE(Offered()) << "asking without acting must not have used the day";
  EXPECT_FALSE(Offered());
  world.Restart();
  bridge = std::make_unique<FlowAssetBridge>(*world.registry);
  Ready(true);
  EXPECT_FALSE(Offered()) << "the day is stored";
  engine::WallClock::Set(kNoon + kDay);
  EXPECT_TRUE(Offered());
  engine::WallClock::Set(kNoon - kDay);
  EXPECT_FALSE(Offered());
  engine::WallClock::Set(kNoon + kDay + 3600'000'000LL);
  EXPECT_FALSE(Offered()) << "the stored day has not passed yet";
  engine::WallClock::Set(kNoon + 2 * kDay);
  EXPECT_TRUE(Offered());
}

TEST_F(OnceADayTest, SucceedOncePerDaySucceedsOnTheFirstRunOfEachDay) {
  EXPECT_TRUE(SucceedsToday());
  EXPECT_FALSE(SucceedsToday());
  engine::WallClock::Set(kNoon + kDay);
  EXPECT_TRUE(SucceedsToday());
  engine::WallClock::Set(kNoon);
  EXPECT_FALSE(SucceedsToday());
}
