// The shop as it ships: booted from the shipped content and driven through its buttons and
// cells, with the ad stand-in told what each rewarded video does.
#include <gtest/gtest.h>

#include "engine/ui/UIRoot.h"
#include "game/flow/screens/DailyRewardScreen.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "game/economy/CurrencyAccount.h"
#include "game/flow/GameController.h"
#include "game/flow/screens/ShopScreen.h"
#include "game/scenes/GameBootstrap.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/ads/Corvelkit.h"
#include "game/services/analytics/MemoryAnalyticsClient.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopInventory.h"

#include <fmt/format.h>

using namespace Orvn;

namespace {

struct ShopControllerTest : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-shop-" + std::to_string(::getpid()));
  MemoryAnalyticsClient events;
  std::unique_ptr<GameBootstrap> boot;

  void SetUp() override {
    std::filesystem::remove_all(data);
    boot = std::make_unique<GameBootstrap>(BootOptions{.dataDir = data, .remoteConfig = "none", .analytics = &events});
    boot->Start();
    for (int i = 0; i < 600 && State() != "Main Menu" && State() != "Daily Reward"; ++i) {
      Frames(1);
      if (PrivacyConsent::Instance().IsShowing()) PrivacyConsent::Instance().Accept();
    }
    // A new player's first daily gift waits on the menu: take it.
    for (int i = 0; i < 600 && State() == "Daily Reward"; ++i) {
      Frames(1);
      if (engine::UIRoot* ui = engine::UIRoot::Main(); ui && ui->FindObject(DailyRewardScreen::kClaimButton))
        ui->Press(DailyRewardScreen::kClaimButton);
    }
    ASSERT_EQ(State(), "Main Menu");
    Frames(150);  // past the ads' pause between rewarded requests
    // The scenes here start from empty pockets: the gift's currencies and its events go.
    for (const char* account : {"GemsAccount", "KeysAccount", "EmeraldsAccount"})
      boot->registry().Get<CurrencyAccount>(account).SetBalance(0.0f);
    events.events.clear();
  }
  void TearDown() override {
    boot.reset();
    engine::AudioManager::Instance().Reset();
    Corvel::Corvelkit::Instance().Reset();
    std::filesystem::remove_all(data);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) boot->runtime().Step(1.0f / 60.0f);
  }
  std::string State() const {
    GameController* c = GameController::Instance();
    auto* owner = c ? c->gameObject().GetComponent<engine::flow::FlowGraphOwner>() : nullptr;
    return owner && owner->graph() ? owner->graph()->CurrentStateName() : "";
  }
  engine::UIRoot& Ui() { return *engine::UIRoot::Main(); }
  ShopController& Shop() { return *GameController::Instance()->scene().FindObjectOfType<ShopController>(true); }
  CurrencyAccount& Account(const char* name) { return boot->registry().Get<CurrencyAccount>(name); }
  void Open() {
    ASSERT_TRUE(Ui().Press(ShopScreenNames::kShopButton));
    Frames(30);
    ASSERT_EQ(State(), "Shop");
    ASSERT_TRUE(Shop().IsShopOpen());
  }
  void GoToPage(const std::string& title) {
    for (int i = 0; i < 8 && Title() != title; ++i) {
      Ui().Press(ShopScreenNames::kNextPage);
      Frames(20);
    }
    ASSERT_EQ(Title(), title);
  }
  std::string Title() {
    auto* label = Ui().FindObject(ShopScreenNames::kTitle)->GetComponent<engine::Label>();
    return label->text;
  }
  GDEShopItemData Item(const char* key) { return *ShopInventory().Find(key); }
  // The resource events of one flow, as "currency amount itemType itemId".
  std::vector<std::string> Resources(GAResourceFlowType flow) {
    std::vector<std::string> out;
    for (const AnalyticsEvent& e : events.events)
      if (e.kind == AnalyticsEventKind::Resource && e.flow == flow)
        out.push_back(fmt::format("{} {} {} {}", e.currency, e.amount, e.itemType, e.itemId));
    return out;
  }
  void Clear() { events.events.clear(); }
};

}  // namespace

// Three locked items left: one tap pays once, the winner is owned (and saved) at once,
// two cells flash 0.2 s apart, the winner is revealed new and not worn.
TEST_F(ShopControllerTest, RandomUnlockPaysOnceAndRevealsOneOfTheLockedItems) {
  ShopInventory shop;
  for (const char* key : {"Character_AidarCivillian", "Character_AishaV1", "Character_AishaV2", "Character_AishaV3",
                          "Character_Fumiko", "Character_HansFormal", "Character_Henry", "Character_Ken"})
    ASSERT_TRUE(shop.Unlock(key));
  Account("GemsAccount").Deposit(1200);
  Open();
  ASSERT_EQ(Title(), "COMMON");
  const std::string worn = shop.Equipped(ShopItemCategory::Character).key();
  ShopItemView* view = Shop().ActiveView();
  ASSERT_NE(view, nullptr);
  int flashes = 0;
  for (size_t i = 0; i < view->Count(); ++i) view->Item(i)->flash.Add([&] { ++flashes; });
  const char* locked[] = {"Character_LiamV1", "Character_Lewis", "Character_Sophia"};
  Clear();

  ASSERT_TRUE(Ui().Press(ShopScreenNames::kUnlockRandom));
  EXPECT_TRUE(Shop().UnlockingRandom());
  EXPECT_FLOAT_EQ(Account("GemsAccount").Balance(), 700) << "the page's price once";
  int owned = 0;
  for (const char* key : locked) owned += Item(key).IsPurchased();
  EXPECT_EQ(owned, 1) << "the prize is owned the moment it is paid for";
  EXPECT_EQ(flashes, 1) << "the first flash comes with the tap";

  // Meanwhile nothing else takes a tap: not the button, a tab, nor a cell.
  Shop().UnlockRandomButtonClicked();
  Shop().SetCategory(1);
  Shop().ShopItemCellClicked(*Shop().GetItemView("Character_Kira"));
  EXPECT_FLOAT_EQ(Account("GemsAccount").Balance(), 700);
  EXPECT_EQ(Shop().selectedCategory, 0);
  Frames(12);
  EXPECT_EQ(flashes, 2);
  Frames(12);
  EXPECT_FALSE(Shop().UnlockingRandom());
  EXPECT_EQ(flashes, 2) << "n - 1 flashes for n candidates";

  std::string winner;
  for (const char* key : locked)
    if (Item(key).IsPurchased()) winner = key;
  EXPECT_TRUE(Item(winner.c_str()).IsNew());
  EXPECT_EQ(shop.Equipped(ShopItemCategory::Character).key(), worn) << "a random unlock is not worn";
  EXPECT_EQ(Resources(GAResourceFlowType::Sink), std::vector<std::string>{"Gems 500 UnlockRandom Common"});
  EXPECT_EQ(Resources(GAResourceFlowType::Source), std::vector<std::string>{"Character 1 UnlockRandom Common"});
}

// The last locked item comes at once; with none left the button goes and no gems are taken.
TEST_F(ShopControllerTest, RandomUnlockTakesNoGemsWhenNothingIsLeft) {
  ShopInventory shop;
  for (const GDEShopItemData& item : boot->registry().Get<ShopItemCollection>("CommonCharacterItems"))
    if (item.key() != "Character_Sophia") shop.Unlock(item.key());
  Account("GemsAccount").Deposit(1000);
  Open();
  ASSERT_TRUE(Ui().Press(ShopScreenNames::kUnlockRandom));
  EXPECT_FALSE(Shop().UnlockingRandom());
  EXPECT_TRUE(Item("Character_Sophia").IsPurchased());
  EXPECT_FLOAT_EQ(Account("GemsAccount").Balance(), 500);
  Frames(2);
  EXPECT_EQ(Ui().FindObject(ShopScreenNames::kUnlockRandom), nullptr) << "hidden on a page with nothing to win";
  Shop().UnlockRandomButtonClicked();
  EXPECT_FLOAT_EQ(Account("GemsAccount").Balance(), 500);
}

// A legendary character costs exactly its price: one emerald short is refused with a
// message and no event; with the price it is bought, worn, and both sides are reported.
TEST_F(ShopControllerTest, BuyingTakesExactlyThePrice) {
  Open();
  GoToPage("LEGENDARY");
  const float price = Item("Character_AishaV8").Price();
  Account("EmeraldsAccount").Deposit(price - 1);
  Clear();
  ASSERT_TRUE(Ui().Press("Character_AishaV8"));
  EXPECT_FALSE(Item("Character_AishaV8").IsPurchased());
  EXPECT_FLOAT_EQ(Account("EmeraldsAccount").Balance(), price - 1);
  EXPECT_TRUE(Resources(GAResourceFlowType::Sink).empty());
  EXPECT_NE(Ui().FindObject(ShopScreenNames::kMessage), nullptr) << "the refusal shows";

  Account("EmeraldsAccount").Deposit(1);
  Clear();
  ASSERT_TRUE(Ui().Press("Character_AishaV8"));
  EXPECT_TRUE(Item("Character_AishaV8").IsPurchased());
  EXPECT_FALSE(Item("Character_AishaV8").IsNew()) << "worn at once";
  EXPECT_EQ(ShopInventory().Equipped(ShopItemCategory::Character).key(), "Character_AishaV8");
  EXPECT_FLOAT_EQ(Account("EmeraldsAccount").Balance(), 0);
  EXPECT_EQ(Resources(GAResourceFlowType::Sink),
            std::vector<std::string>{fmt::format("Emeralds {} Buy Character_AishaV8", price)});
  EXPECT_EQ(Resources(GAResourceFlowType::Source), std::vector<std::string>{"Character 1 Buy VeryRare"});
}

// Each watched video counts towards the item and shows as progress; one closed early counts
// nothing; the last one unlocks and wears the item.
TEST_F(ShopControllerTest, AdsUnlockCountsOnlyWatchedVideos) {
  ShopInventory shop;
  GDEShopItemData item = Item("Skates_UnCommon_DoubleWheel_01");
  ASSERT_TRUE(Ui().Press(ShopScreenNames::kShopButton));
  Frames(30);
  ASSERT_TRUE(Ui().Press(ShopScreenNames::kSkatesTab));
  Frames(5);
  GoToPage("UNCOMMON");
  const int needed = ShopItemCell::AdsNeeded(item);
  auto& kit = Corvel::Corvelkit::Instance();
  kit.QueueOutcomes({Corvel::AdOutcome::Close});
  ASSERT_TRUE(Ui().Press(item.key()));
  Frames(60 * 7);
  EXPECT_EQ(item.CurrentUnlockAmount(), 0);
  for (int watched = 1; watched <= needed; ++watched) {
    kit.QueueOutcomes({Corvel::AdOutcome::Watch});
    ASSERT_TRUE(Ui().Press(item.key())) << watched;
    Frames(60 * 7);
    EXPECT_EQ(item.CurrentUnlockAmount(), watched);
    EXPECT_FLOAT_EQ(item.UnlockProgress(), static_cast<float>(watched) / static_cast<float>(needed));
    EXPECT_EQ(item.IsPurchased(), watched == needed);
  }
  EXPECT_EQ(shop.Equipped(ShopItemCategory::RollerSkates).key(), item.key());
  EXPECT_EQ(Resources(GAResourceFlowType::Source), std::vector<std::string>{"CharacterSkin 1 RewardedAd UnCommon"});
}

TEST(ShopItemCellAds, VeryRareItemsTakeThreeAdsWhateverTheirOwnCount) {
  engine::ItemDataTables tables;
  tables.InitFromText(R"({"version": 1, "schemas": {"ShopItem": {"Rarity": "int", "TargetUnlockAmount": "int"}},
    "records": [{"key": "A", "schema": "ShopItem", "fields": {"Rarity": 3, "TargetUnlockAmount": 5}},
                {"key": "B", "schema": "ShopItem", "fields": {"Rarity": 1, "TargetUnlockAmount": 5}}]})",
                      "gde_data", std::filesystem::temp_directory_path());
  EXPECT_EQ(ShopItemCell::AdsNeeded(GDEShopItemData("A", tables)), 3);
  EXPECT_EQ(ShopItemCell::AdsNeeded(GDEShopItemData("B", tables)), 5);
}

// The menu's mark: on with a new item even with no gems; the shop then opens on its page.
TEST_F(ShopControllerTest, NewItemsMarkTheMenuAndOpenTheirPage) {
  EXPECT_EQ(Ui().FindObject(ShopScreenNames::kShopMark), nullptr);
  ASSERT_TRUE(ShopInventory().Unlock("Character_Estella"));  // as a chest or reward would
  EXPECT_NE(Ui().FindObject(ShopScreenNames::kShopMark), nullptr);
  Open();
  EXPECT_EQ(Title(), "RARE");
  // Switching category keeps the kind of page in view.
  ASSERT_TRUE(Ui().Press(ShopScreenNames::kSkatesTab));
  EXPECT_EQ(Title(), "RARE");
  EXPECT_EQ(Shop().Category()->CategoryName(), "Skates");
}
