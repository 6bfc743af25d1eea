#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/rewards/RewardLedger.h"
#include "game/flow/screens/WheelScreen.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/analytics/MemoryAnalyticsClient.h"
#include "game/shop/GDEShopItemData.h"
#include "game/shop/ShopItemCollection.h"
#include "tests/game/economy/rewards/RewardTestWorld.h"

using namespace Orvn;
using namespace rewardworld;

namespace {

// The gift offer's screen over a real gem account, paid through a ledger on the store.
struct GiftOfferTest : testing::Test, engine::AssetLookup {
  Items3 items;
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  Currency gems;
  FloatVariable gemBalance;
  CurrencyAccount gemAccount;
  CurrencyAccountCollection accounts;
  RewardPicker picker;
  std::unique_ptr<RewardLedger> ledger;
  MemoryAnalyticsClient analytics;
  IAnalyticsClient* oldClient = nullptr;
  GiftOfferView* offer = nullptr;

  GiftOfferTest() {
    engine::PreferenceStore::Current().DeleteAll();
    gems.currencyName = "Gems";
    gemAccount.SetName("GemsAccount");
    gemAccount.currencyType = &gems;
    gemAccount.balance = BaseReference<float>(gemBalance);
    accounts.Add(&gemAccount);
    ledger = std::make_unique<RewardLedger>(engine::PreferenceStore::Current(), items.tables, *this);
    RewardLedger::SetCurrent(ledger.get());
    oldClient = GameAnalytics::SetClient(&analytics);
  }
  ~GiftOfferTest() override {
    RewardLedger::SetCurrent(nullptr);
    GameAnalytics::SetClient(oldClient);
  }
  engine::DataAsset* FindAsset(std::string_view name) const override {
    return name == "GemsAccount" ? const_cast<CurrencyAccount*>(&gemAccount) : nullptr;
  }
  std::string KindName(const std::type_info&) const override { return "asset"; }
  std::string KindOf(const engine::DataAsset&) const override { return "asset"; }

  void Show(std::vector<WeightedReward> prizes) {
    picker.rewardGroups = {Group("All", 1, std::move(prizes))};
    engine::GameObject& o = scene.CreateObject("GiftRoot");
    auto& root = o.AddComponent<engine::UIRoot>();
    offer = GiftOfferScreen::Build(root).offer;
    offer->rewardPicker = &picker;
    offer->currencyAccounts = &accounts;
    runtime.Step(0.02f);
    offer->Show({});
    runtime.Step(0.02f);
  }
  void Seconds(float s) {
    for (float t = 0; t < s; t += 0.05f) runtime.Step(0.05f);
  }
  int Events(GAResourceFlowType flow, const std::string& itemType) const {
    int n = 0;
    for (const auto& e : analytics.events) n += e.flow == flow && e.itemType == itemType ? 1 : 0;
    return n;
  }
};

}  // namespace

// The prize is drawn when the offer shows and owed when the ad has been watched; a currency
// with no display of its own is paid after the box opens, without a flight, once.
TEST_F(GiftOfferTest, AWatchedAdOpensTheGiftAndPaysItOnce) {
  Show({Weighted(Coins(gems, 60))});
  ASSERT_TRUE(offer->Prize());
  EXPECT_TRUE(ledger->Owed().empty()) << "owed before any ad was watched";
  offer->GrantGift();
  offer->GrantGift();  // a second tap while it opens
  ASSERT_EQ(ledger->Owed().size(), 1u);
  Seconds(0.9f);
  EXPECT_EQ(gemBalance.Value(), 0.0f) << "paid before the box was open";
  Seconds(1.0f);
  EXPECT_EQ(gemBalance.Value(), 60.0f);
  EXPECT_TRUE(ledger->Owed().empty());
  offer->GrantGift();
  Seconds(2.0f);
  EXPECT_EQ(gemBalance.Value(), 60.0f) << "one gift a showing";
}

// A skin is owned once revealed, with its events sent once; a picker with nothing left to
// give offers no gift at all, so no ad is watched for nothing.
TEST_F(GiftOfferTest, ASkinIsOwnedAfterTheRevealAndAnEmptyPickerOffersNothing) {
  Show({Weighted(Items({"Y"}))});
  offer->GrantGift();
  Seconds(0.5f);
  EXPECT_FALSE(GDEShopItemData("Y", items.tables).IsPurchased());
  Seconds(0.6f);
  EXPECT_TRUE(GDEShopItemData("Y", items.tables).IsPurchased());
  EXPECT_EQ(Events(GAResourceFlowType::Source, "Gift"), 1);

  offer->Hide();
  runtime.Step(0.5f);
  offer->Show({});  // Y is owned now: X and Y are, nothing is left
  runtime.Step(0.02f);
  picker.rewardGroups = {Group("Owned", 1, {Weighted(Items({"X"}))})};
  offer->OnShowStart();
  EXPECT_FALSE(offer->Prize());
  EXPECT_FALSE(offer->buttons->activeSelf()) << "no open button for an empty gift";
  offer->TryGrantGift();
  EXPECT_TRUE(ledger->Owed().empty());
}

// The gem gift is enabled from its level on, and only while some page still has locked items.
TEST_F(GiftOfferTest, GemGiftsNeedTheLevelAndSomethingLocked) {
  Show({Weighted(Coins(gems, 10))});
  ShopItemCollection lockedItems, ownedItems;
  lockedItems.Add(GDEShopItemData("Y", items.tables));
  ownedItems.Add(GDEShopItemData("X", items.tables));
  ShopItemPage locked, complete;
  locked.items = &lockedItems;
  complete.items = &ownedItems;
  struct Case {
    int level;
    ShopItemPage* page;
    bool enabled;
  };
  for (const Case& c : {Case{4, &locked, false}, Case{5, &locked, true}, Case{9, &complete, false}}) {
    offer->unlockablePages = {engine::Ref<ShopItemPage>(c.page)};
    offer->currentLevel = BaseReference<int>(c.level);
    offer->UpdateGiftConditionals();
    EXPECT_EQ(offer->gemsGiftEnabled.Value(), c.enabled) << "level " << c.level;
  }
}
