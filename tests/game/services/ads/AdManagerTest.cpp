#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/Corvelkit.h"

using namespace engine;
using Corvel::AdViewer;
using Corvel::Corvelkit;
using Orvn::AdManager;

struct AdManagerTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  AdManager* ads = nullptr;
  std::vector<std::string> shown, failed;

  void SetUp() override {
    Corvelkit::Instance().Reset();
    Corvelkit::Instance().viewer = AdViewer::WatchToEnd;
    ads = &scene.CreateObject("Ads").AddComponent<AdManager>();
    ads->currentLevel = Orvn::BaseReference<int>(5);
    ads->adsRemoved = Orvn::BaseReference<bool>(false);
    ads->isRewardedAdAvailable = Orvn::BaseReference<bool>(false);
    AdManager::onInterstitialAdShown.Clear();
    AdManager::onInterstitialAdFailedToShow.Clear();
    AdManager::onInterstitialAdShown.Add([this](std::string p) { shown.push_back(p); });
    AdManager::onInterstitialAdFailedToShow.Add([this](std::string p) { failed.push_back(p); });
    runtime.Step(0.02f);
  }
  void TearDown() override { Corvelkit::Instance().Reset(); }
  void RunSeconds(float s) { runtime.Run(static_cast<int>(s / 0.1f + 0.5f), 0.1f); }
  bool TryInterstitial() {
    size_t before = shown.size();
    ads->PlayInterstitial("between-levels");
    RunSeconds(Corvelkit::Instance().interstitialSeconds + 0.2f);  // let it play out
    return shown.size() > before;
  }
};

TEST_F(AdManagerTest, RemovedAdsShowNothingAndRaiseNothing) {
  ads->RemoveAds(true);
  ads->Initialize();
  EXPECT_FALSE(Corvelkit::Instance().BannerShown());
  RunSeconds(60);
  ads->PlayInterstitial("x");
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(failed.empty());
  ads->RemoveAds(false);
  ads->Initialize();
  EXPECT_TRUE(Corvelkit::Instance().BannerShown());
}

TEST_F(AdManagerTest, FirstInterstitialWaitsForTheInitialDelayThenTheRegularOne) {
  RunSeconds(40);  // past the 35 s cool-down since start, short of the 45 s initial delay
  EXPECT_FALSE(TryInterstitial());
  RunSeconds(5);
  EXPECT_TRUE(TryInterstitial());
  EXPECT_EQ(ads->interstitialAdsPlayedThisSession, 1);
  RunSeconds(20);
  EXPECT_FALSE(TryInterstitial());  // regular delay: 25 s or 2 counted completions
  ads->LevelCompletesSinceLastAdWatch = 2;
  EXPECT_TRUE(TryInterstitial());
}

TEST_F(AdManagerTest, NoInterstitialReadyIsReportedWithThePlacement) {
  Corvelkit::Instance().interstitialInventory = false;
  ads->PlayInterstitial("menu");
  EXPECT_EQ(failed, std::vector<std::string>{"menu"});
}

TEST_F(AdManagerTest, AnEarnedRewardBlocksInterstitialsForTheCoolDown) {
  RunSeconds(100);
  bool earned = false;
  ads->PlayRewardedAd([&](bool e) { earned = e; });
  RunSeconds(Corvelkit::Instance().rewardedSeconds + 0.5f);
  EXPECT_TRUE(earned);
  float t = ads->TimeSinceLastRvAdWatched;
  EXPECT_GT(t, 100.0f);
  RunSeconds(30);
  EXPECT_FALSE(TryInterstitial());
  RunSeconds(5);
  EXPECT_TRUE(TryInterstitial());
}

TEST_F(AdManagerTest, AvailabilityStaysOffRightAfterARequest) {
  RunSeconds(1);
  EXPECT_FALSE(ads->RewardedAdLoaded());  // nothing is offered in the first seconds either
  RunSeconds(2);
  EXPECT_TRUE(ads->RewardedAdLoaded());
  Corvelkit::Instance().viewer = AdViewer::CloseAtOnce;  // over at once: the kit has one ready again
  ads->PlayRewardedAd({});
  RunSeconds(1.5f);
  EXPECT_FALSE(ads->RewardedAdLoaded());
  RunSeconds(1.0f);
  EXPECT_TRUE(ads->RewardedAdLoaded());
}

TEST_F(AdManagerTest, ClosingEarlyOrFailingPaysNothingAndTheNewestRequesterHears) {
  struct Case {
    AdViewer viewer;
    bool earned;
  };
  for (Case c : {Case{AdViewer::WatchToEnd, true}, Case{AdViewer::CloseAtOnce, false},
                 Case{AdViewer::FailToLoad, false}}) {
    Corvelkit::Instance().viewer = c.viewer;
    int first = -1, second = -1;
    ads->PlayRewardedAd([&](bool e) { first = e; });
    if (c.viewer == AdViewer::WatchToEnd) ads->PlayRewardedAd([&](bool e) { second = e; });
    RunSeconds(Corvelkit::Instance().rewardedSeconds + 0.5f);
    if (c.viewer == AdViewer::WatchToEnd) {
      EXPECT_EQ(first, -1);  // replaced before the ad reported
      EXPECT_EQ(second, 1);
    } else {
      EXPECT_EQ(first, 0) << static_cast<int>(c.viewer);
    }
  }
}

TEST_F(AdManagerTest, ARewardJustAfterTheCloseStillCounts) {
  Corvelkit::Instance().viewer = AdViewer::Player;
  bool earned = false;
  ads->PlayRewardedAd([&](bool e) { earned = e; });
  Corvelkit::Instance().onRewardedVideoAdClosedEvent.Invoke("");  // the close arrives first
  runtime.Step(0.05f);
  Corvelkit::Instance().onRewardedVideoAdRewardedEvent.Invoke();  // then the reward
  RunSeconds(0.3f);
  EXPECT_TRUE(earned);
}
