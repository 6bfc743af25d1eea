#include <gtest/gtest.h>

#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/StateMachine.h"
#include "engine/time/WallClock.h"
#include "game/economy/EconomyKinds.h"
#include "game/economy/rewards/DailyRewards.h"
#include "game/economy/rewards/RewardKinds.h"
#include "game/flow/FlowAssetBridge.h"
#include "tests/game/core/SharedStateWorld.h"

using namespace Orvn;

namespace {

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kNoon = 1'773'144'000 * kSecond;

// A menu graph that goes to the daily reward when it is due and marks it granted there.
struct DailyRewardTasks : testing::Test {
  testing_support::SharedStateWorld world;
  std::unique_ptr<FlowAssetBridge> bridge;
  engine::flow::TaskRegistry tasks;

  DailyRewardTasks() {
    engine::WallClock::StartAt(kNoon);
    RegisterRewardTasks(tasks);
    world.Write("daily.assets.json", R"({"assets": [
      {"name": "Last", "kind": "UDateTimeVariable", "isPref": true, "prefKey": "daily.last"},
      {"name": "List", "kind": "RewardDataCollection"},
      {"name": "Daily", "kind": "DailyRewards", "lastRewardDate": {"variable": "Last"}, "rewards": "List"}]})");
    Load();
  }
  ~DailyRewardTasks() override { engine::WallClock::UseSystem(); }
  void Load() {
    world.registry = std::make_unique<engine::AssetRegistry>();
    RegisterSharedStateKinds(*world.registry);
    RegisterEconomyKinds(*world.registry);
    world.registry->Load(world.content.Path());
    bridge = std::make_unique<FlowAssetBridge>(*world.registry);
  }
  // How many times a menu visit of a few frames offers the reward.
  int Offers() {
    auto g = engine::flow::FlowGraphLoader(tasks, bridge.get()).LoadText(R"({"type": "fsm", "start": "Menu", "states": [
      {"name": "Menu", "transitions": [{"to": "Daily", "condition": {"task": "IsDailyRewardDue", "params": {"DailyReward": {"asset": "Daily"}}}}]},
      {"name": "Daily", "enter": [{"task": "SetDailyRewardGranted", "params": {"DailyRewards": {"asset": "Daily"}}}],
       "transitions": [{"to": "Menu"}]}]})", "menu.json");
    int offers = 0;
    static_cast<engine::flow::StateMachine&>(*g).AddStateListener(
        [&](const engine::flow::FlowGraph&, const std::string&, const std::string& to) { offers += to == "Daily"; });
    g->Start();
    for (int i = 0; i < 5; ++i) g->Tick();
    return offers;
  }
};

}  // namespace

// Due on the first visit, once; granted is stored, so a restart a day later to the second
// is still not due, and a second after that it is.
TEST_F(DailyRewardTasks, OfferedOnceAndDueAgainADayLater) {
  EXPECT_EQ(Offers(), 1);
  EXPECT_EQ(Offers(), 0);
  const DateTime granted = world.registry->Get<DailyRewards>("Daily").lastRewardDate.Value().dateTime;
  // A restart: the store and the assets read back from disk.
  world.registry.reset();
  engine::PreferenceStore::SetCurrent(nullptr);
  world.store = std::make_unique<engine::PreferenceStore>(world.data.Path());
  engine::PreferenceStore::SetCurrent(world.store.get());
  Load();
  EXPECT_EQ(world.registry->Get<DailyRewards>("Daily").lastRewardDate.Value().dateTime, granted);
  engine::WallClock::Set(kNoon + 24 * 3600 * kSecond);
  EXPECT_EQ(Offers(), 0);
  EXPECT_GT(world.registry->Get<DailyRewards>("Daily").TimeUntilRewardIsDue().Ticks(), -1);
  engine::WallClock::Set(kNoon + (24 * 3600 + 1) * kSecond);
  EXPECT_EQ(Offers(), 1);
}
