#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/rewards/RewardLedger.h"
#include "game/flow/screens/ChestRoomScreen.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/analytics/MemoryAnalyticsClient.h"
#include "game/shop/GDEShopItemData.h"
#include "tests/game/economy/rewards/RewardTestWorld.h"

using namespace Orvn;
using namespace rewardworld;

namespace {

// A chest room of fixed gem chests over real accounts, paid through a ledger on the
// preference store (a second ledger over the same store is the game after a crash).
struct ChestRoomTest : testing::Test, engine::AssetLookup {
  Items3 items;
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  Currency gems, emeralds, keys;
  FloatVariable gemBalance, keyBalance;
  CurrencyAccount gemAccount, keyAccount;
  CurrencyAccountCollection accounts;
  std::unique_ptr<RewardLedger> ledger;
  MemoryAnalyticsClient analytics;
  IAnalyticsClient* oldClient = nullptr;
  ChestRoomController* room = nullptr;
  ChestRoomView* view = nullptr;

  ChestRoomTest() {
    engine::PreferenceStore::Current().DeleteAll();
    gems.currencyName = "Gems";
    gems.valueWeight = 1;
    emeralds.currencyName = "Emeralds";
    emeralds.valueWeight = 10;
    keys.currencyName = "Keys";
    gemAccount.SetName("GemsAccount");
    keyAccount.SetName("KeysAccount");
    gemAccount.currencyType = &gems;
    gemAccount.balance = BaseReference<float>(gemBalance);
    keyAccount.currencyType = &keys;
    keyAccount.balance = BaseReference<float>(keyBalance);
    accounts.Add(&gemAccount);
    accounts.Add(&keyAccount);
    ledger = std::make_unique<RewardLedger>(engine::PreferenceStore::Current(), items.tables, *this);
    RewardLedger::SetCurrent(ledger.get());
    oldClient = GameAnalytics::SetClient(&analytics);
  }
  ~ChestRoomTest() override {
    RewardLedger::SetCurrent(nullptr);
    GameAnalytics::SetClient(oldClient);
  }
  engine::DataAsset* FindAsset(std::string_view name) const override {
    return name == "GemsAccount" ? static_cast<engine::DataAsset*>(const_cast<CurrencyAccount*>(&gemAccount))
           : name == "KeysAccount" ? const_cast<CurrencyAccount*>(&keyAccount)
                                   : nullptr;
  }
  std::string KindName(const std::type_info&) const override { return "asset"; }
  std::string KindOf(const engine::DataAsset&) const override { return "asset"; }

  static ChestData Fixed(RewardData reward) {
    ChestData c;
    c.reward = std::move(reward);
    return c;
  }
  void Open(std::vector<ChestData> chests, float startKeys) {
    keyBalance.Value(startKeys);
    engine::GameObject& o = scene.CreateObject("Room");
    engine::GameObject& row = scene.CreateObject("Chests", &o.transform());
    view = &row.AddComponent<ChestRoomView>();
    for (const char* name : {"Offer", "Tracker", "Continue"}) scene.CreateObject(name, &o.transform());
    view->adForKeysOffer = scene.Find("Offer");
    view->keyTrackerView = scene.Find("Tracker");
    view->continueView = scene.Find("Continue");
    room = &o.AddComponent<ChestRoomController>();
    room->chestRoomView = view;
    room->chestCellPrefab = ChestRoomScreen::ChestCellTemplate();
    room->keysAccount = &keyAccount;
    room->currencyAccounts = &accounts;
    room->chests = std::move(chests);
    runtime.Step(0.02f);
    room->ShowChestRoom();
  }
  void Tap(size_t i) { room->ChestCellSelected(*view->Item(i)); }
  void Frames(int n) {
    for (int k = 0; k < n; ++k) runtime.Step(0.05f);
  }
  int Count(const std::string& id) const {
    auto ids = analytics.DesignIds();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }
};

}  // namespace

// Three keys, five chests: three open, the offer shows after the third and is counted; a
// fourth tap opens nothing and asks for keys with that count; each opened chest pays once.
TEST_F(ChestRoomTest, ThreeKeysOpenThreeChestsThenTheRoomAsksForMore) {
  Open({Fixed(Coins(gems, 10)), Fixed(Coins(gems, 10)), Fixed(Coins(gems, 10)), Fixed(Coins(gems, 10)),
        Fixed(Coins(gems, 10))},
       3);
  EXPECT_EQ(view->ShownContext(), 1);
  Tap(0);
  Tap(0);  // open already: ignored, no second key
  Tap(1);
  EXPECT_EQ(view->ShownContext(), 1);
  Tap(2);
  EXPECT_EQ(keyBalance.Value(), 0.0f);
  EXPECT_EQ(view->ShownContext(), 0);
  EXPECT_EQ(room->moreKeysOfferCount, 1);
  Tap(3);
  EXPECT_FALSE(room->Chests()[3].isOpen);
  EXPECT_EQ(Count("UI:Chests:Clicked:NoKeys"), 1);
  EXPECT_EQ(Count("Rewarded:Meta:MoreKeys1:Displayed"), 2);  // on the offer, then on the tap
  Frames(20);  // the reveals; no display, so paid at once
  EXPECT_EQ(gemBalance.Value(), 30.0f);
  EXPECT_TRUE(ledger->Owed().empty());

  room->RewardedAdCallback(false);
  EXPECT_EQ(keyBalance.Value(), 0.0f);
  room->RewardedAdCallback(true);
  EXPECT_EQ(keyBalance.Value(), 3.0f);
  EXPECT_EQ(view->ShownContext(), 1);
  Tap(3);
  Tap(4);
  EXPECT_EQ(view->ShownContext(), 2) << "the last chest leads on, keys or not";
  Frames(20);
  EXPECT_EQ(gemBalance.Value(), 50.0f);
  EXPECT_EQ(keyBalance.Value(), 1.0f);
}

// A crash after the tap, before the reveal: the key is spent and the prize owed, in one
// write; the next start pays it, and the reveal that never came pays nothing more.
TEST_F(ChestRoomTest, ACrashBetweenTapAndRevealLosesNothingAndPaysOnce) {
  Open({Fixed(Coins(gems, 40)), Fixed(Coins(gems, 40))}, 2);
  Tap(0);
  EXPECT_EQ(keyBalance.Value(), 1.0f);
  EXPECT_EQ(gemBalance.Value(), 0.0f);
  ASSERT_EQ(ledger->Owed().size(), 1u);
  RewardLedger restarted(engine::PreferenceStore::Current(), items.tables, *this);
  EXPECT_EQ(restarted.SettleAll(), 1);
  EXPECT_EQ(gemBalance.Value(), 40.0f);
  Frames(20);  // the old room's reveal comes after all
  EXPECT_EQ(gemBalance.Value(), 40.0f);

  // Leaving the room before a reveal pays what the chest holds at once.
  Tap(1);
  EXPECT_EQ(gemBalance.Value(), 40.0f);
  room->gameObject().SetActive(false);
  EXPECT_EQ(gemBalance.Value(), 80.0f);
  EXPECT_TRUE(ledger->Owed().empty());
}

// The best prize: a skin over any currency, then value weight times amount, the first of
// equals; a chest with nothing to give is left open and never shown as the best.
TEST_F(ChestRoomTest, BestPrizeIsTheMostValuableThatCanBeGiven) {
  RewardPicker nothing;  // every item owned: nothing pickable
  nothing.rewardGroups = {Group("Owned", 1, {Weighted(Items({"X"}))})};
  ChestData empty;
  empty.useRewardPicker = true;
  empty.rewardPicker = &nothing;
  empty.reward = Items({"X"});

  struct Case {
    const char* what;
    std::vector<ChestData> chests;
    RewardType type;
    int amount;
    const Currency* currency;
  };
  const std::vector<Case> cases = {
      {"skin first", {Fixed(Coins(gems, 50)), Fixed(Coins(emeralds, 10)), Fixed(Items({"Y"}))}, RewardType::RandomShopItem, 0, nullptr},
      {"emeralds weigh 10", {Fixed(Coins(gems, 50)), Fixed(Coins(emeralds, 10))}, RewardType::Currency, 10, &emeralds},
      {"the first of equals", {Fixed(Coins(gems, 100)), Fixed(Coins(emeralds, 10))}, RewardType::Currency, 100, &gems},
      {"an empty chest is skipped", {empty, Fixed(Coins(gems, 20))}, RewardType::Currency, 20, &gems},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChestRoomController probe;
    probe.chests = c.chests;
    probe.InitializeChests();
    std::optional<RewardData> best = probe.FindBestReward();
    ASSERT_TRUE(best);
    EXPECT_EQ(best->GetRewardType(), c.type);
    if (c.currency) {
      EXPECT_EQ(best->RewardAmount(), c.amount);
      EXPECT_EQ(best->CurrencyType(), c.currency);
    }
  }
  ChestRoomController allEmpty;
  allEmpty.chests = {empty};
  allEmpty.InitializeChests();
  EXPECT_TRUE(allEmpty.chests[0].isOpen);
  EXPECT_FALSE(allEmpty.FindBestReward());
}

// A skin from a chest is owned only once its pop-up has been closed (here: no pop-up, at the
// reveal), and sends its resource and unlock events once.
TEST_F(ChestRoomTest, ASkinIsUnlockedAtItsRevealWithItsEvents) {
  Open({Fixed(Items({"Y"}))}, 1);
  Tap(0);
  EXPECT_FALSE(GDEShopItemData("Y", items.tables).IsPurchased());
  Frames(20);
  EXPECT_TRUE(GDEShopItemData("Y", items.tables).IsPurchased());
  const auto skin = std::count_if(analytics.events.begin(), analytics.events.end(), [](const AnalyticsEvent& e) {
    return e.flow == GAResourceFlowType::Source && e.currency == "CharacterSkin" && e.itemType == "Chest";
  });
  EXPECT_EQ(skin, 1);
}
