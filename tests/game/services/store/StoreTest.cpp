/*
 * These tests drive the store through purchases, restores and start-up, and check when the no-ads
 * and VIP offers appear. A request is answered over time, so the tests queue or fix an outcome,
 * make the request and then step frames until the answer or a timeout arrives. Ownership is kept
 * in a ledger file, apart from the flag that the game reads, and several tests check that the two
 * can differ until a start-up or a restore brings them together. The store kit is one shared
 * instance, so the fixture resets it on both sides of each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "game/core/ClockText.h"
#include "game/core/SharedVariables.h"
#include "game/services/store/NoAdsPurchaseOffer.h"
#include "game/services/store/PurchaseStoreProduct.h"
#include "game/services/store/StoreKit.h"
#include "game/services/store/StoreTasks.h"

using namespace Orvn;

namespace {

// The store stand-in over a scratch ledger, with the no-ads product tied to a flag.
struct StoreTest : testing::Test {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("skateline-store-" + std::to_string(::getpid()));
  engine::Runtime runtime;
  BoolVariable adsRemoved;
  StoreProduct noAds;
  StoreKit& kit = StoreKit::Instance();

  StoreTest() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    noAds.productName = "no_ads";
    noAds.price = 299;
    noAds.isoCurrencyCode = "USD";
    // The product's active state is tied to this variable, so delivering the product is visible as
    // adsRemoved turning true.
    noAds.active = BaseReference<bool>(adsRemoved);
    kit.Reset();
    kit.standingOutcome.reset();
    kit.UseLedger(dir / StoreKit::kLedgerFile);
  }
  // The kit outlives the fixture, so queued outcomes, the fixed outcome and the ledger path are
  // all cleared before the folder is deleted.
  ~StoreTest() override {
    kit.ClearQueue();
    kit.standingOutcome.reset();
    kit.Reset();
    kit.UseLedger({});
    std::filesystem::remove_all(dir);
  }
  void Start() {
    kit.InitializeIAPManager({&noAds}, {});
  }
  // Steps frames of 1/60 s for `seconds`, ticking the store as the game's clock does.
  void Run(float seconds) {
    // Run(1.0f) is about sixty frames, and Run(1.0f / 60.0f) is exactly one: the loop enters at 0
    // and stops at 1/60.
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      runtime.Step(1.0f / 60.0f);
      kit.Tick(1.0f / 60.0f);
    }
  }
  // Adds one letter to said for each report: S for success, F for failure, C for cancel. The
  // callbacks hold a reference to the caller's string, so it has to outlive the button.
  PurchaseStoreProduct& Button(std::string& said) {
    PurchaseStoreProduct* made = nullptr;
    runtime.CreateScene("Shop").Build("Buy", [&](engine::GameObject& o) {
      made = &o.AddComponent<PurchaseStoreProduct>();
      made->product = &noAds;
      made->purchaseSuccess.Add([&said] { said += "S"; });
      made->purchaseFailed.Add([&said] { said += "F"; });
      made->purchaseCancelled.Add([&said] { said += "C"; });
    });
    return *made;
  }
};

TEST_F(StoreTest, EachOutcomeOfAPurchaseReportsAsThePlayerWouldSeeIt) {
  Start();
  EXPECT_EQ(noAds.localizedPriceString, "2.99 USD");
  std::string said;
  PurchaseStoreProduct& buy = Button(said);
  kit.QueueOutcomes({StoreOutcome::Cancel, StoreOutcome::Fail, StoreOutcome::Offline, StoreOutcome::Late});
  // Three attempts use up Cancel, Fail and Offline, which read as C, F and F. Late stays queued
  // for the fourth attempt.
  for (int i = 0; i < 3; ++i) {
    buy.AttemptPurchase();
    Run(1.0f);
  }
  EXPECT_EQ(said, "CFF") << "a cancel is no failure";
  EXPECT_FALSE(kit.Owns("no_ads"));
  // Late: the game stops waiting and says it failed; the store grants it when it answers.
  buy.AttemptPurchase();
  Run(buy.timeoutSeconds + 0.5f);
  EXPECT_EQ(said, "CFFF");
  EXPECT_FALSE(adsRemoved.Value());
  EXPECT_TRUE(kit.Owns("no_ads")) << "the store has the payment";
  Run(kit.lateSeconds);
  EXPECT_EQ(said, "CFFF") << "an answer after the wait was given up reports nothing more";
  // The next start-up delivers what the store granted.
  Start();
  EXPECT_TRUE(adsRemoved.Value());
}

TEST_F(StoreTest, TheLedgerOutlivesTheGameAndARestoreReadsIt) {
  Start();
  std::string said;
  PurchaseStoreProduct& buy = Button(said);
  buy.AttemptPurchase();
  EXPECT_TRUE(buy.Pending());
  buy.AttemptPurchase();  // a second tap while waiting asks nothing more
  Run(1.0f);
  EXPECT_EQ(said, "S");
  ASSERT_TRUE(std::filesystem::exists(dir / StoreKit::kLedgerFile));

  // A new process whose game data is gone: the store starts offline, a restore brings it back.
  adsRemoved.Value(false);
  kit.Reset();
  kit.UseLedger(dir / StoreKit::kLedgerFile);
  // The queued Offline is used up by the start-up on the next line, so the restore further down
  // gets a normal answer.
  kit.QueueOutcomes({StoreOutcome::Offline});
  Start();
  Run(1.0f);
  EXPECT_FALSE(adsRemoved.Value());
  bool restored = false;
  kit.RestorePurchases([&](IAPOperationStatus status, const std::string&, StoreProduct* p) {
    // A call with a product is about that product; the call with a null product carries the status
    // of the whole restore, so that is the one recorded.
    if (!p) restored = status == IAPOperationStatus::Success;
  });
  Run(1.0f);
  EXPECT_TRUE(restored);
  EXPECT_TRUE(adsRemoved.Value());
}

// A ledger that does not parse is renamed and the store carries on as if nothing were owned. The
// check matches the start of the new name because its ending varies.
TEST_F(StoreTest, AnUnreadableLedgerIsKeptAsideAndOwnsNothing) {
  {
    std::FILE* f = std::fopen((dir / StoreKit::kLedgerFile).c_str(), "w");
    std::fputs("{not json", f);
    std::fclose(f);
  }
  kit.UseLedger(dir / StoreKit::kLedgerFile);
  EXPECT_FALSE(kit.Owns("no_ads"));
  EXPECT_FALSE(std::filesystem::exists(dir / StoreKit::kLedgerFile));
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    aside += entry.path().filename().string().rfind("store-ledger.json.corrupt-", 0) == 0;
  EXPECT_EQ(aside, 1) << "kept aside, so the next purchase cannot write over it";
}

TEST(StoreProduct, PricesKeepTheirCentsAndCurrency) {
  EXPECT_EQ(StoreProduct::FormatPrice(299, "USD"), "2.99 USD");
  // Prices are whole cents, so 5 has to be padded to 0.05 and must not come out as 0.5.
  EXPECT_EQ(StoreProduct::FormatPrice(5, "EUR"), "0.05 EUR");
  EXPECT_EQ(StoreProduct::FormatPrice(1000, "GBP"), "10.00 GBP");
}

TEST_F(StoreTest, StartUpEndsWithSuccessOnlyWhenTheStoreAnswered) {
  struct Case {
    std::optional<StoreOutcome> outcome;
    engine::flow::TaskStatus status;
  };
  for (const Case& c : {Case{StoreOutcome::Ok, engine::flow::TaskStatus::Success},
                        Case{StoreOutcome::Fail, engine::flow::TaskStatus::Failure},
                        Case{StoreOutcome::Offline, engine::flow::TaskStatus::Failure},
                        Case{StoreOutcome::Late, engine::flow::TaskStatus::Failure}}) {
    kit.Reset();
    kit.standingOutcome = c.outcome;
    InitializeInAppPurchases task;
    float waited = 0;
    engine::flow::TaskStatus status = task.Execute();
    // The task is polled once a frame. The 5 second limit stops a task that never ends from
    // hanging the test, and the check below the loop holds Late to the task's own timeout plus 0.2
    // seconds.
    while (status == engine::flow::TaskStatus::Running && waited < 5.0f) {
      Run(1.0f / 60.0f);
      waited += 1.0f / 60.0f;
      status = task.Execute();
    }
    EXPECT_EQ(status, c.status) << static_cast<int>(*c.outcome);
    EXPECT_LT(waited, task.timeoutSeconds + 0.2f);
  }
  kit.standingOutcome.reset();
  InitializeInAppPurchases off;
  off.IAPEnabled.BindConstant(false);
  // With purchases disabled the first Execute already succeeds, without a single store tick.
  EXPECT_EQ(off.Execute(), engine::flow::TaskStatus::Success);
  InitializeIAP legacy;
  EXPECT_EQ(legacy.Execute(), engine::flow::TaskStatus::Success) << "it ends";
}

TEST(NoAdsPurchaseOffer, ShowsAtTheMinimumLevelThenEverySecondPanel) {
  IntVariable level;
  NoAdsPurchaseOffer offer;
  offer.currentLevel = BaseReference<int>(level);
  std::string shown;
  for (int l = 3; l <= 8; ++l) {
    level.Value(l);
    shown += offer.TestShowOffer() ? 'Y' : 'n';
  }
  // Level 3 is below the minimum and level 4 shows the offer; after that it alternates, so 6 and 8
  // show it while 5 and 7 do not.
  EXPECT_EQ(shown, "nYnYnY");
  offer.areIapEnabled = BaseReference<bool>(false);
  for (int l = 1; l <= 8; ++l) {
    level.Value(l);
    EXPECT_FALSE(offer.TestShowOffer());
  }
  offer.areIapEnabled = BaseReference<bool>(true);
  offer.areAdsEnabled = BaseReference<bool>(false);  // no-ads owned
  // The offer did appear at level 4 earlier, but with ads already off there is nothing left to
  // sell.
  level.Value(4);
  EXPECT_FALSE(offer.TestShowOffer());
}

struct VipOfferTest : testing::Test {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("skateline-vip-" + std::to_string(::getpid()));
  std::unique_ptr<engine::PreferenceStore> prefs;
  VipOfferTest() {
    std::filesystem::remove_all(dir);
    prefs = std::make_unique<engine::PreferenceStore>(dir);
    engine::PreferenceStore::SetCurrent(prefs.get());
    // The clock starts at a fixed instant so the test can move it by exact steps; the destructor
    // returns it to system time for the tests that follow.
    engine::WallClock::StartAt(*ParseClockInstant("2027-02-14T10:00:00"));
  }
  ~VipOfferTest() override {
    engine::WallClock::UseSystem();
    engine::PreferenceStore::SetCurrent(nullptr);
    prefs.reset();
    std::filesystem::remove_all(dir);
  }
};

// The wait is counted from the last check that returned true. The refusal at 59 seconds does not
// restart it, since one more second is enough, and exactly 60 seconds already counts as due. The
// check below the minimum level does not start the wait either.
TEST_F(VipOfferTest, AtMostOncePerMinuteFromTheMinimumLevel) {
  ConditionalShowVIPOffer check;
  check.LevelIndex.BindConstant(0);
  EXPECT_FALSE(check.Check()) << "below the minimum level";
  check.LevelIndex.BindConstant(1);
  EXPECT_TRUE(check.Check()) << "the first check after installation";
  engine::WallClock::Advance(59'000'000);
  EXPECT_FALSE(check.Check());
  engine::WallClock::Advance(1'000'000);
  EXPECT_TRUE(check.Check());
  engine::WallClock::Advance(60'000'000);
  EXPECT_TRUE(check.Check());
}

}  // namespace
