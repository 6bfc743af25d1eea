/*
 * Claims rewards through a RewardCollectionGranter on a live panel and reads back the balances,
 * the cells and the ledger. The fixture builds the accounts and one currency display, and it also
 * serves as the asset lookup through which the ledger finds those accounts. Show fills the list,
 * wires the panel and runs one frame, so it has to come before any use of granter or view. Icon
 * flights end only when a test lands them, which lets the tests look at the moment between
 * take-off and payment.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/CurrencyAccountView.h"
#include "game/economy/CurrencyAccountViewAdder.h"
#include "game/economy/rewards/RewardCollectionGranter.h"
#include "game/shop/GDEShopItemData.h"
#include "tests/game/economy/rewards/RewardTestWorld.h"

using namespace Orvn;
using namespace rewardworld;

namespace {

// Records flights and lands them when the test says so.
struct HeldFlight : ICurrencyFlight {
  // Flights still in the air, oldest first, each with its amount and the callback that reports its
  // landing.
  std::vector<std::pair<int, std::function<void()>>> flights;
  void SpawnMultiple(const std::string&, int amount, const engine::Vector2&, const engine::Vector2&,
                     std::function<void()> onComplete) override {
    // The callback is kept instead of run, so nothing lands until the test asks for it.
    flights.push_back({amount, std::move(onComplete)});
  }
  void LandFirst() {
    // Taken out of the list before it is called: landing one flight can start the next, which
    // pushes into this same vector and could move the callback while it runs.
    auto f = std::move(flights.front());
    flights.erase(flights.begin());
    f.second();
  }
};

// A shown list of rewards with a gem display to fly to, paid through an in-memory ledger.
struct GranterTest : testing::Test, engine::AssetLookup {
  Items3 items;
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  Currency gems, keys;
  FloatVariable gemBalance, keyBalance;
  CurrencyAccount gemAccount, keyAccount;
  CurrencyAccountCollection accounts;
  CurrencyAccountViewCollection views;
  RewardDataCollection list;
  RewardPicker gift;
  // Declared after items, because it is built over items.tables and must be destroyed before them.
  RewardLedger ledger{engine::PreferenceStore::Current(), items.tables, *this};
  HeldFlight flight;
  RewardCollectionGranter* granter = nullptr;
  RewardCollectionView* view = nullptr;
  int granted = 0;

  GranterTest() {
    gems.currencyName = "Gems";
    gems.currencyIcon = "gem";
    keys.currencyName = "Keys";
    // FindAsset compares against these exact names, so the two places must change together.
    gemAccount.SetName("GemsAccount");
    keyAccount.SetName("KeysAccount");
    gemAccount.currencyType = &gems;
    gemAccount.balance = BaseReference<float>(gemBalance);
    keyAccount.currencyType = &keys;
    keyAccount.balance = BaseReference<float>(keyBalance);
    accounts.Add(&gemAccount);
    accounts.Add(&keyAccount);
    scene.Build("GemDisplay", [this](engine::GameObject& display) {
      display.AddComponent<CurrencyAccountView>().currencyAccount = &gemAccount;
      display.AddComponent<CurrencyAccountViewAdder>().runtimeCollection = &views;
    });
  }
  engine::DataAsset* FindAsset(std::string_view name) const override {
    // The lookup is const but hands out mutable assets, hence the casts. Any other name gives
    // null.
    return name == "GemsAccount" ? static_cast<engine::DataAsset*>(const_cast<CurrencyAccount*>(&gemAccount))
           : name == "KeysAccount" ? const_cast<CurrencyAccount*>(&keyAccount)
                                   : nullptr;
  }
  std::string KindName(const std::type_info&) const override { return "asset"; }
  std::string KindOf(const engine::DataAsset&) const override { return "asset"; }

  // The panel, shown.
  void Show(std::vector<RewardData> rewards) {
    // Inserting at Count() appends, so the list keeps the order the test wrote.
    for (RewardData& r : rewards) list.Insert(list.Count(), r);
    engine::GameObject& panel = scene.CreateObject("Panel");
    // Off while the components are added and their fields filled, so that they go live below with
    // everything already set.
    panel.SetActive(false);
    view = &panel.AddComponent<RewardCollectionView>();
    view->collection = &list;
    view->cellPrefab = {"Cell", [](engine::GameObject& o) {
                          o.AddComponent<engine::UIRect>();
                          o.AddComponent<RewardCell>();
                        }};
    granter = &panel.AddComponent<RewardCollectionGranter>();
    granter->rewardCollectionView = view;
    granter->currencyAccounts = &accounts;
    granter->currencyAccountViewCollection = &views;
    granter->ledger = &ledger;
    granter->flight = &flight;
    // Counts finished claims, not single rewards: it goes up once for a whole list.
    granter->onRewardsGranted.Add([this] { ++granted; });
    panel.SetActive(true);
    runtime.Step(0.02f);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Step(0.05f);
  }
};

}  // namespace

// Three currency rewards are paid in list order, each only when its own icons have landed
// (keys have no display: paid without a flight); a second claim pays nothing more.
TEST_F(GranterTest, PaysInListOrderEachAfterItsFlightAndOnlyOnce) {
  Show({Coins(gems, 10), Coins(keys, 2), Coins(gems, 30)});
  granter->GrantRewards();
  // Claimed again while the first claim is still waiting for its icons.
  granter->GrantRewards();
  ASSERT_EQ(flight.flights.size(), 1u);
  EXPECT_EQ(flight.flights[0].first, 10);
  Frames(3);
  EXPECT_EQ(gemBalance.Value(), 0.0f) << "paid before its icons landed";
  flight.LandFirst();
  Frames(2);
  // One landing moves the claim on by two rewards: 10 gems are paid, the 2 keys follow without a
  // flight, and the flight for 30 takes off. The claim is not finished until that one lands, at 10
  // + 30 = 40.
  EXPECT_EQ(gemBalance.Value(), 10.0f);
  EXPECT_EQ(keyBalance.Value(), 2.0f);
  ASSERT_EQ(flight.flights.size(), 1u);
  EXPECT_EQ(flight.flights[0].first, 30);
  EXPECT_EQ(granted, 0);
  flight.LandFirst();
  Frames(2);
  EXPECT_EQ(gemBalance.Value(), 40.0f);
  EXPECT_EQ(granted, 1);
  granter->GrantRewards();
  Frames(5);
  EXPECT_EQ(gemBalance.Value(), 40.0f);
  EXPECT_TRUE(ledger.Owed().empty());
}

// Every kind is paid: a shop item is unlocked (and shown), a mystery gift is opened and its
// content paid, a picker is resolved; each cell shows its kind, boxes too.
TEST_F(GranterTest, PaysEveryKindAndEachCellShowsItsOwn) {
  // This one picker is used twice below, as the mystery gift and as the plain picker. Each pays 5
  // keys, which makes the 10 expected at the end.
  gift.rewardGroups = {Group("Inside", 1, {Weighted(Coins(keys, 5))})};
  RewardData box = HandOver(RewardType::MysteryGift, gift);
  box.defaultIcon = "gift";
  // X is already owned in the item tables, so Y is the only item this reward can unlock.
  Show({Items({"X", "Y"}), box, HandOver(RewardType::RewardPicker, gift)});
  ASSERT_EQ(view->Count(), 3u);
  EXPECT_EQ(view->Item(1)->Data().rewardType, RewardType::MysteryGift);
  EXPECT_EQ(view->Item(1)->Data().DefaultIcon(), "gift");
  granter->GrantRewards();
  Frames(3);
  EXPECT_TRUE(GDEShopItemData("Y").IsPurchased());
  EXPECT_EQ(view->Item(0)->ShopItemIcon(), "y-pic");
  EXPECT_EQ(keyBalance.Value(), 10.0f);
  EXPECT_EQ(view->Item(1)->Data().rewardType, RewardType::Currency) << "the opened gift shows what it held";
  EXPECT_EQ(granted, 1);
}

// Hidden before the last icon has landed, the panel pays what is left at once.
TEST_F(GranterTest, HiddenMidwayPaysTheRestAtOnce) {
  Show({Coins(gems, 10), Coins(gems, 20)});
  granter->GrantRewards();
  // The flight for 10 is still held and the one for 20 has not begun. Both amounts are paid inside
  // this call, with no landing and no further frame: 10 + 20 = 30.
  granter->gameObject().SetActive(false);
  EXPECT_EQ(gemBalance.Value(), 30.0f);
  EXPECT_TRUE(ledger.Owed().empty());
}
