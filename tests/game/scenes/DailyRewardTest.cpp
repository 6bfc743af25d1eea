#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/flow/FlowGraph.h"
#include "engine/prefs/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WallClock.h"
#include "game/services/store/StoreScreens.h"
#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/economy/rewards/DailyRewards.h"
#include "game/economy/rewards/RewardCollectionGranter.h"
#include "game/economy/rewards/RewardLedger.h"
#include "game/flow/screens/DailyRewardCountdown.h"
#include "game/flow/screens/DailyRewardScreen.h"
#include "game/scenes/GameBootstrap.h"
#include "game/services/PrivacyConsent.h"
#include "game/shop/GDEShopItemData.h"

using engine::testing_support::TempFolder;

namespace {

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kDay = 24 * 3600 * kSecond;
constexpr int64_t kStart = 1'773'144'000 * kSecond;  // a spring noon

// The real game over a data folder, played by hand: it starts, shows the menu and, when
// due, the daily reward panel, whose claim button a player presses.
struct DailyRewardTest : testing::Test {
  TempFolder data;
  std::unique_ptr<Orvn::GameBootstrap> boot;
  std::string state;
  std::map<std::string, int> paid;  // by account or item, what the ledger reported
  engine::flow::FlowGraph::StateListener previous;

  void SetUp() override {
    engine::WallClock::StartAt(kStart);
    previous = engine::flow::FlowGraph::SetGlobalStateListener(
        [this](const engine::flow::FlowGraph& g, const std::string&, const std::string& to) {
          if (g.Name() == "Main") state = to;
        });
  }
  void TearDown() override {
    boot.reset();
    engine::flow::FlowGraph::SetGlobalStateListener(previous);
    engine::WallClock::UseSystem();
  }

  // Starts the game anew over `folder` (the live one unless given) and steps to the menu.
  void Start(const std::filesystem::path& folder = {}) {
    boot.reset();
    state.clear();
    boot = std::make_unique<Orvn::GameBootstrap>(
        Orvn::BootOptions{.dataDir = folder.empty() ? data.Path() : folder, .remoteConfig = "none"});
    boot->ledger().AddPaidListener([this](const Orvn::RewardPayment& p) {
      paid[p.kind == Orvn::RewardPayment::Kind::Currency ? p.account : p.item] += p.amount;
    });
    boot->Start();
    Step(120);
    // The menu may come back with the VIP offer over it: the player closes it.
    for (int i = 0; i < 120 && state == "VIP Offer"; ++i) {
      if (engine::UIRoot* ui = engine::UIRoot::Main(); ui && ui->FindObject(Orvn::StoreScreens::kVipCloseButton))
        ui->Press(Orvn::StoreScreens::kVipCloseButton);
      Step(1);
    }
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      boot->runtime().Step(1.0f / 60.0f);
      if (Orvn::PrivacyConsent::Instance().IsShowing()) Orvn::PrivacyConsent::Instance().Accept();
    }
  }
  // Presses claim once it shows; false when it never does.
  bool PressClaim() {
    for (int i = 0; i < 300; ++i) {
      engine::UIRoot* ui = engine::UIRoot::Main();
      engine::GameObject* claim = ui ? ui->FindObject(Orvn::DailyRewardScreen::kClaimButton) : nullptr;
      if (claim && claim->activeInHierarchy()) return ui->Press(Orvn::DailyRewardScreen::kClaimButton);
      Step(1);
    }
    return false;
  }
  bool ClaimAndReturnToMenu() {
    if (!PressClaim()) return false;
    for (int i = 0; i < 600 && state != "Main Menu"; ++i) Step(1);
    return state == "Main Menu";
  }
  float Balance(const char* variable) { return boot->registry().Get<Orvn::FloatVariable>(variable).Value(); }
  Orvn::DailyRewards& Daily() { return boot->registry().Get<Orvn::DailyRewards>("DailyRewards"); }
  int Owned() {
    int n = 0;
    for (const std::string& key : engine::ItemDataTables::Current().KeysOfSchema("ShopItem"))
      n += Orvn::GDEShopItemData(key).IsPurchased();
    return n;
  }
};

}  // namespace

// A first start offers the daily reward; claiming pays every prize once (the balances are
// what the ledger reports, the fixed 50 gems and key among them) and returns to the menu.
// After a restart it is not due; exactly a day after the claim it is still not, a second
// later it is, and the game offers it again.
TEST_F(DailyRewardTest, DueADayAfterTheClaimPaidOnceAndNotDueAfterARestart) {
  Start();
  ASSERT_EQ(state, "Daily Reward");
  const int ownedBefore = Owned();
  ASSERT_TRUE(ClaimAndReturnToMenu());
  EXPECT_GE(paid["GemsAccount"], 50);
  EXPECT_GE(paid["KeysAccount"], 1);
  EXPECT_EQ(Balance("GemsBalance"), paid["GemsAccount"]);
  EXPECT_EQ(Balance("KeysBalance"), paid["KeysAccount"]);
  EXPECT_EQ(Balance("EmeraldsBalance"), paid["EmeraldsAccount"]);
  int unlocked = 0;
  for (const auto& [what, amount] : paid) unlocked += what.find("Account") == std::string::npos ? amount : 0;
  EXPECT_EQ(Owned() - ownedBefore, unlocked);
  EXPECT_FALSE(Daily().IsRewardDue());
  Step(120);
  EXPECT_EQ(state, "Main Menu");
  engine::GameObject* badge = engine::UIRoot::Main()->FindObject("DailyRewardCountdown");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->GetComponent<Orvn::DailyRewardCountdown>()->label->text.rfind("NEXT GIFT IN 23:59:", 0), 0u)
      << "the menu tells when the next one comes";

  const float gems = Balance("GemsBalance");
  Start();
  EXPECT_EQ(state, "Main Menu");
  EXPECT_EQ(Balance("GemsBalance"), gems);
  const int64_t claimed = Daily().lastRewardDate.Value().dateTime.ToUniversalTime().Ticks() / 10 -
                          Orvn::DateTime::UnixEpochTicks / 10;
  engine::WallClock::Set(claimed + kDay);
  EXPECT_FALSE(Daily().IsRewardDue());
  engine::WallClock::Set(claimed + kDay + kSecond);
  EXPECT_TRUE(Daily().IsRewardDue());
  Start();
  EXPECT_EQ(state, "Daily Reward");
}

// The game dies right after the claim, before the prizes have flown: the next start pays
// what was claimed, and nothing twice - the balances end as in a game that went on.
TEST_F(DailyRewardTest, ACrashRightAfterTheClaimKeepsEveryPrizeAndPaysNothingTwice) {
  TempFolder crashed;
  Start();
  ASSERT_TRUE(PressClaim());
  for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
    std::filesystem::copy_file(entry.path(), crashed / entry.path().filename().string());
  ASSERT_TRUE(boot->ledger().Owed().size() > 0) << "the prizes were paid before they flew";
  for (int i = 0; i < 600 && state != "Main Menu"; ++i) Step(1);
  const float gems = Balance("GemsBalance"), keys = Balance("KeysBalance"), emeralds = Balance("EmeraldsBalance");
  const int owned = Owned();

  Start(crashed.Path());
  EXPECT_EQ(state, "Main Menu");
  EXPECT_EQ(Balance("GemsBalance"), gems);
  EXPECT_EQ(Balance("KeysBalance"), keys);
  EXPECT_EQ(Balance("EmeraldsBalance"), emeralds);
  EXPECT_EQ(Owned(), owned);
  Start(crashed.Path());
  EXPECT_EQ(Balance("GemsBalance"), gems);
  EXPECT_TRUE(boot->ledger().Owed().empty());
}

// The clock moved back a day after a claim makes nothing due and pays nothing; once the
// day after the claim has passed for real, the reward is due once more, once.
TEST_F(DailyRewardTest, TheClockMovedBackADayMakesNothingDueTwice) {
  Start();
  ASSERT_TRUE(ClaimAndReturnToMenu());
  const float gems = Balance("GemsBalance");
  engine::WallClock::Set(kStart - kDay);
  Start();
  EXPECT_EQ(state, "Main Menu");
  EXPECT_EQ(Balance("GemsBalance"), gems);
  engine::WallClock::Set(kStart + kDay + 60 * kSecond);
  Start();
  ASSERT_EQ(state, "Daily Reward");
  ASSERT_TRUE(ClaimAndReturnToMenu());
  EXPECT_GT(Balance("GemsBalance"), gems);
  Start();
  EXPECT_EQ(state, "Main Menu");
}
