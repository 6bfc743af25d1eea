#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/rewards/RewardLedger.h"
#include "game/flow/screens/WheelScreen.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/analytics/MemoryAnalyticsClient.h"
#include "tests/game/economy/rewards/RewardTestWorld.h"

using namespace Orvn;
using namespace rewardworld;

namespace {

// A wheel of gem prizes (5, 10, 15, ...) over a real gem account and a ledger on the store.
struct WheelTest : testing::Test, engine::AssetLookup {
  Items3 items;
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  Currency gems;
  FloatVariable gemBalance;
  IntVariable spins;
  CurrencyAccount gemAccount;
  CurrencyAccountCollection accounts;
  RewardPicker picker;
  std::unique_ptr<RewardLedger> ledger;
  MemoryAnalyticsClient analytics;
  IAnalyticsClient* oldClient = nullptr;
  WheelOfFortuneView* wheel = nullptr;
  SpinWheelManager* manager = nullptr;
  int ranOut = 0;

  WheelTest() {
    engine::PreferenceStore::Current().DeleteAll();
    gems.currencyName = "Gems";
    gemAccount.SetName("GemsAccount");
    gemAccount.currencyType = &gems;
    gemAccount.balance = BaseReference<float>(gemBalance);
    accounts.Add(&gemAccount);
    std::vector<WeightedReward> prizes;
    for (int i = 1; i <= 7; ++i) prizes.push_back(Weighted(Coins(gems, 5 * i)));
    picker.rewardGroups = {Group("Gems", 1, prizes)};
    ledger = std::make_unique<RewardLedger>(engine::PreferenceStore::Current(), items.tables, *this);
    RewardLedger::SetCurrent(ledger.get());
    oldClient = GameAnalytics::SetClient(&analytics);
  }
  ~WheelTest() override {
    RewardLedger::SetCurrent(nullptr);
    GameAnalytics::SetClient(oldClient);
  }
  engine::DataAsset* FindAsset(std::string_view name) const override {
    return name == "GemsAccount" ? const_cast<CurrencyAccount*>(&gemAccount) : nullptr;
  }
  std::string KindName(const std::type_info&) const override { return "asset"; }
  std::string KindOf(const engine::DataAsset&) const override { return "asset"; }

  void Show() {
    engine::GameObject& o = scene.CreateObject("WheelRoot");
    auto& root = o.AddComponent<engine::UIRoot>();
    WheelScreen screen = WheelScreen::Build(root);
    wheel = screen.wheel;
    manager = wheel->spinWheel.Get();
    wheel->rewardPicker = &picker;
    wheel->currencyAccounts = &accounts;
    wheel->globalSpinCount = BaseReference<int>(spins);
    wheel->onRanOutOfSpins.Add(o, [this] { ++ranOut; });
    runtime.Step(0.02f);
    wheel->Show({});
    runtime.Step(0.02f);
  }
  // Until the wheel is idle and its slice is gone.
  void Settle() {
    for (int i = 0; i < 800 && (manager->IsWheelSpinning() || wheel->IsBusy()); ++i) runtime.Step(0.05f);
  }
  int Count(const std::string& id) const {
    int n = 0;
    for (const auto& e : analytics.events) n += e.eventId == id ? 1 : 0;
    return n;
  }
};

}  // namespace

// A new player's visit: the free spin first, then paid ones; each won slice is paid and
// taken off, four spins at most, and the wheel is left with three slices.
TEST_F(WheelTest, FourSpinsPayFourSlicesAndLeaveThree) {
  Show();
  ASSERT_EQ(manager->items.size(), 7u);
  EXPECT_TRUE(wheel->IsFreeSpin());
  EXPECT_EQ(Count("Rewarded:Meta:Wheel:WheelSpin1:Displayed"), 0) << "a free spin is not an ad offer";
  float paid = 0;
  for (int spin = 0; spin < 4; ++spin) {
    const size_t before = manager->items.size();
    if (spin == 0) {
      wheel->SpinButtonClicked();
    } else {
      wheel->DoSpin();  // what a watched ad runs
    }
    ASSERT_TRUE(manager->IsWheelSpinning());
    const int won = manager->selectedItem;
    paid += static_cast<float>(wheel->rewards[static_cast<size_t>(won)].RewardAmount());
    Settle();
    EXPECT_EQ(manager->items.size(), before - 1);
    EXPECT_EQ(gemBalance.Value(), paid);
    if (spin == 0) {
      EXPECT_EQ(Count("Rewarded:Meta:Wheel:WheelSpin2:Displayed"), 1);
    }
  }
  EXPECT_EQ(manager->items.size(), 3u);
  EXPECT_EQ(ranOut, 1);
  EXPECT_EQ(spins.Value(), 4);
  wheel->DoSpin();
  EXPECT_FALSE(manager->IsWheelSpinning()) << "a fifth spin in one visit";
  EXPECT_TRUE(ledger->Owed().empty());
}

// The confetti flies when the wheel stops on its winner, not before.
TEST_F(WheelTest, ConfettiFliesAtTheWin) {
  Show();
  engine::ParticleSystem* confetti = manager->happyParticle.Get();
  ASSERT_NE(confetti, nullptr);
  wheel->SpinButtonClicked();
  while (manager->IsWheelSpinning()) {
    EXPECT_TRUE(confetti->particles().empty());
    runtime.Step(0.05f);
  }
  EXPECT_EQ(static_cast<int>(confetti->particles().size()), confetti->burst);
}

// A tap while the wheel turns neither spins again nor counts; a crash mid-spin leaves the
// prize owed with the spin counted, paid by the next start and not again by the wheel.
TEST_F(WheelTest, ATapWhileTurningIsIgnoredAndACrashMidSpinPaysOnce) {
  Show();
  wheel->SpinButtonClicked();
  const int won = manager->selectedItem;
  const float prize = static_cast<float>(wheel->rewards[static_cast<size_t>(won)].RewardAmount());
  runtime.Step(0.05f);
  wheel->SpinButtonClicked();
  wheel->DoSpin();
  EXPECT_EQ(wheel->spinCount, 1);
  EXPECT_EQ(spins.Value(), 1);
  EXPECT_EQ(manager->selectedItem, won);
  ASSERT_EQ(ledger->Owed().size(), 1u);
  RewardLedger restarted(engine::PreferenceStore::Current(), items.tables, *this);
  EXPECT_EQ(restarted.SettleAll(), 1);
  EXPECT_EQ(gemBalance.Value(), prize);
  Settle();
  EXPECT_EQ(gemBalance.Value(), prize);
}

// The draw walks the slices' shares; the stop lands a tenth to nine tenths into the winner.
TEST(SpinWheelManager, WinnerByShareAndStopInsideTheSlice) {
  SpinWheelManager m;
  m.items.resize(7);
  for (auto [r, slice] : {std::pair{0, 0}, {142, 0}, {143, 1}, {857, 5}, {858, 6}, {999, 6}})
    EXPECT_EQ(m.WinnerFor(r), slice) << "r = " << r;
  m.items[1].chance = 3;  // 3 of 9 shares
  EXPECT_EQ(m.WinnerFor(111), 0);
  EXPECT_EQ(m.WinnerFor(112), 1);
  EXPECT_EQ(m.WinnerFor(444), 1);
  EXPECT_EQ(m.WinnerFor(445), 2);

  m.items.assign(7, SpinItem{});
  m.itemDegree = 360.0f / 7.0f;
  ScriptedRandomizer draws;
  draws.units = {0.99f, 0.0f, 0.5f, 1.0f};
  m.randomizer = &draws;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(m.Spin());
    const float into = (-m.finalRotation - m.itemDegree * static_cast<float>(m.selectedItem)) / m.itemDegree;
    EXPECT_GE(into, 0.1f - 1e-4f);
    EXPECT_LE(into, 0.9f + 1e-4f);
  }
  m.items.resize(2);
  EXPECT_FALSE(m.Spin()) << "a wheel of two slices";
}
