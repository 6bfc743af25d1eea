/*
 * Checks when AdManager shows an ad and what it tells the one who asked. AdManager decides on
 * pacing and asks Corvelkit, the ad kit singleton, which plays the ad as its viewer setting or a
 * queued outcome dictates and answers through events. Time moves only when a test steps the
 * Runtime, so delays are exact to about one step. The kit and AdManager's static events outlive a
 * single test, so they have to be reset before each one.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/UINotification.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "engine/scene/GameObject.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/AdWarningNotification.h"
#include "game/services/ads/Corvelkit.h"

using namespace engine;
using Corvel::AdOutcome;
using Corvel::AdViewer;
using Corvel::Corvelkit;
using Orvn::AdManager;

// Holds one AdManager in a running scene, with ads allowed and a viewer that watches to the end,
// and records the placement of each interstitial that was shown or failed.
struct AdManagerTest : testing::Test {
  // Declared first because the scene below is created from it.
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  AdManager* ads = nullptr;
  std::vector<std::string> shown, failed;

  void SetUp() override {
    Corvelkit::Instance().Reset();
    Corvelkit::Instance().viewer = AdViewer::WatchToEnd;
    // Shortens the rewarded video so the tests step through less time; TearDown puts 5 seconds
    // back.
    Corvelkit::Instance().rewardedSeconds = 1.0f;
    ads = &scene.CreateObject("Ads").AddComponent<AdManager>();
    // Level 5 is above the minimum of 3, so the level does not hold back an interstitial in these
    // tests.
    ads->currentLevel = Orvn::BaseReference<int>(5);
    ads->adsRemoved = Orvn::BaseReference<bool>(false);
    ads->isRewardedAdAvailable = Orvn::BaseReference<bool>(false);
    AdManager::onInterstitialAdShown.Clear();
    AdManager::onInterstitialAdFailedToShow.Clear();
    AdManager::onInterstitialAdShown.Add([this](std::string p) { shown.push_back(p); });
    AdManager::onInterstitialAdFailedToShow.Add([this](std::string p) { failed.push_back(p); });
    // One frame lets the new component start before a test uses it.
    runtime.Step(0.02f);
  }
  void TearDown() override {
    Corvelkit::Instance().Reset();
    Corvelkit::Instance().rewardedSeconds = 5.0f;
  }
  // Turns seconds into steps of 0.1 s, rounded to the nearest: 1.3 s gives 13 steps.
  void RunSeconds(float s) { runtime.Run(static_cast<int>(s / 0.1f + 0.5f), 0.1f); }
  // Does nothing when the given time has already passed, so it cannot be used to go back.
  void RunUntil(float gameTime) {
    if (gameTime > Time::time()) RunSeconds(gameTime - Time::time());
  }
  bool TryInterstitial() {
    size_t before = shown.size();
    // Whether the ad opened is known as soon as this returns; the time run afterwards only clears
    // the way for the next request.
    ads->PlayInterstitial("between-levels");
    bool opened = shown.size() > before;
    RunSeconds(Corvelkit::Instance().interstitialSeconds + 0.2f);  // let it play out
    return opened;
  }
  // Plays a rewarded video to its end; the game time it was earned at.
  float EarnRewarded() {
    bool earned = false;
    ads->PlayRewardedAd([&](bool e) { earned = e; });
    // The extra 0.3 s covers the short wait between the close of the video and the answer to the
    // requester.
    RunSeconds(Corvelkit::Instance().rewardedSeconds + 0.3f);
    EXPECT_TRUE(earned);
    return ads->TimeSinceLastRvAdWatched;
  }
};

// Each row from a fresh start: an optional rewarded video earned first, completed levels
// counted, then one interstitial asked for at a game time.
TEST(AdPacing, InterstitialRules) {
  // One row of the pacing table, with the expected answer in the last field.
  struct Case {
    const char* what;
    float rewardedAt;  // < 0: no rewarded video
    int completions;
    float askAt;       // seconds after start, or after the reward was earned
    bool removed;
    int level;
    bool shows;
  };
  // Each refusal is set up so that one rule causes it. With 3 completions, asking at 30 s fails
  // and at 36 s works, because only the 35 s since start is in question; at 100 s every delay is
  // over, so level 2 or removed ads must be the reason.
  const Case cases[] = {
      {"before the initial 45 s", -1, 0, 40, false, 5, false},
      {"at the initial 45 s", -1, 0, 45.5f, false, 5, true},
      {"3 completions, past the 35 s since start", -1, 3, 36, false, 5, true},
      {"3 completions but within 35 s of start", -1, 3, 30, false, 5, false},
      {"2 completions are short of the initial 3", -1, 2, 40, false, 5, false},
      {"below the minimum level", -1, 3, 100, false, 2, false},
      {"ads removed", -1, 3, 100, true, 5, false},
      {"within 35 s of a rewarded video", 60, 3, 34, false, 5, false},
      {"35 s after a rewarded video", 60, 3, 35.5f, false, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Corvelkit::Instance().Reset();
    Corvelkit::Instance().viewer = AdViewer::WatchToEnd;
    Corvelkit::Instance().rewardedSeconds = 1.0f;
    std::vector<std::string> shown, failed;
    AdManager::onInterstitialAdShown.Clear();
    AdManager::onInterstitialAdFailedToShow.Clear();
    AdManager::onInterstitialAdShown.Add([&](std::string p) { shown.push_back(p); });
    // These handlers refer to lists that live for one pass of the loop, which is why they are
    // cleared at its end.
    AdManager::onInterstitialAdFailedToShow.Add([&](std::string p) { failed.push_back(p); });
    {
      Runtime runtime;
      Scene& scene = runtime.CreateScene("Main");
      AdManager& m = scene.CreateObject("Ads").AddComponent<AdManager>();
      m.currentLevel = Orvn::BaseReference<int>(c.level);
      m.adsRemoved = Orvn::BaseReference<bool>(c.removed);
      runtime.Step(0.02f);
      auto run = [&](float seconds) { runtime.Run(static_cast<int>(seconds / 0.1f + 0.5f), 0.1f); };
      float from = 0.0f;
      if (c.rewardedAt >= 0) {
        // For a video asked for at 60 s and earned about a second later, the request below comes
        // at roughly 95 s for the row with 34 and past 96 s for the row with 35.5.
        run(c.rewardedAt);
        bool earned = false;
        m.PlayRewardedAd([&](bool e) { earned = e; });
        run(1.3f);
        ASSERT_TRUE(earned);
        from = m.TimeSinceLastRvAdWatched;
      }
      // Set after the rewarded video, so the row's count holds whatever that video did to the
      // counter.
      m.LevelCompletesSinceLastAdWatch = c.completions;
      float target = from + c.askAt;
      if (target > Time::time()) run(target - Time::time());
      m.PlayInterstitial("between-levels");
      EXPECT_EQ(!shown.empty(), c.shows);
      // An interstitial held back by pacing is refused silently; the failure event is kept for ads
      // that were tried.
      EXPECT_TRUE(failed.empty());
    }
    AdManager::onInterstitialAdShown.Clear();
    AdManager::onInterstitialAdFailedToShow.Clear();
  }
  Corvelkit::Instance().Reset();
  Corvelkit::Instance().rewardedSeconds = 5.0f;
}

// The initial rule of 45 s or 3 completions applies until one interstitial has been shown; from
// then on 25 s or 2 completions are enough.
TEST_F(AdManagerTest, AfterTheFirstInterstitialTheRegularDelayHolds) {
  RunUntil(46);
  ASSERT_TRUE(TryInterstitial());
  EXPECT_EQ(ads->interstitialAdsPlayedThisSession, 1);
  EXPECT_EQ(ads->LevelCompletesSinceLastAdWatch, 0);
  float opened = ads->TimeSinceLastIsAdWatched;
  // Measured from the opening of the ad, not from its end; the counter was just reset, so neither
  // condition is met.
  RunUntil(opened + 20);
  EXPECT_FALSE(TryInterstitial());  // 25 s or 2 counted completions
  ads->LevelCompletesSinceLastAdWatch = 2;
  EXPECT_TRUE(TryInterstitial());
  // No completions are added after the second ad, so the elapsed time alone has to allow the
  // third.
  RunUntil(ads->TimeSinceLastIsAdWatched + 25.5f);
  EXPECT_TRUE(TryInterstitial());
}

TEST_F(AdManagerTest, RemovedAdsHideTheBannerAndRaiseNothing) {
  ads->Initialize();
  EXPECT_TRUE(Corvelkit::Instance().BannerShown());
  ads->RemoveAds(true);
  EXPECT_FALSE(Corvelkit::Instance().BannerShown());
  // Initializing again after the removal must not bring the banner back.
  ads->Initialize();
  EXPECT_FALSE(Corvelkit::Instance().BannerShown());
  // Past the initial 45 s, so the removal is what stops the interstitial.
  RunSeconds(60);
  ads->PlayInterstitial("x");
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(failed.empty());
}

TEST_F(AdManagerTest, ShownIsReportedOnlyForAnInterstitialThatOpened) {
  RunUntil(50);
  // With nothing to offer, the request passes the pacing rules and is then reported as failed
  // under its placement.
  Corvelkit::Instance().interstitialInventory = false;
  ads->PlayInterstitial("menu");
  EXPECT_EQ(failed, std::vector<std::string>{"menu"});
  Corvelkit::Instance().interstitialInventory = true;
  Corvelkit::Instance().standingOutcome = AdOutcome::Fail;  // offered, then fails to open
  ads->PlayInterstitial("menu");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(failed.size(), 2u);
  // A failed try does not count as the first interstitial, so the shorter regular delay is not
  // unlocked by it.
  EXPECT_EQ(ads->interstitialAdsPlayedThisSession, 0);  // the initial delay still applies
}

TEST_F(AdManagerTest, AvailabilityStaysOffRightAfterARequest) {
  RunSeconds(1);
  EXPECT_FALSE(ads->RewardedAdLoaded());  // nothing is offered in the first seconds either
  RunSeconds(2);
  EXPECT_TRUE(ads->RewardedAdLoaded());
  Corvelkit::Instance().viewer = AdViewer::CloseAtOnce;  // over at once: the kit has one ready again
  ads->PlayRewardedAd({});
  // 1.5 s after the request the ad is still held back and at 2.5 s it is offered, so the pause
  // ends somewhere between the two.
  RunSeconds(1.5f);
  EXPECT_FALSE(ads->RewardedAdLoaded());
  RunSeconds(1.0f);
  EXPECT_TRUE(ads->RewardedAdLoaded());
  // Losing the network withdraws the offer within half a second, even though an ad was ready.
  Corvelkit::Instance().networkReachable = false;
  RunSeconds(0.5f);
  EXPECT_FALSE(ads->RewardedAdLoaded());
}

TEST_F(AdManagerTest, EachQueuedOutcomeDecidesOneRewardedVideo) {
  auto& kit = Corvelkit::Instance();
  // Queued outcomes are used up in order, one for each request, ahead of the viewer setting.
  kit.QueueOutcomes({AdOutcome::Watch, AdOutcome::Close, AdOutcome::Fail, AdOutcome::Late, AdOutcome::None});
  std::vector<int> told;
  for (int i = 0; i < 5; ++i) {
    // Starts at -1 to tell a requester who was never answered from one who was told no.
    int earned = -1;
    ads->PlayRewardedAd([&](bool e) { earned = e; });
    // With a one-second video this is 1.5 s, or 90 frames, enough for the close and a late reward
    // to be settled before the next request.
    runtime.Run(static_cast<int>((kit.rewardedSeconds + 0.5f) * 60), 1.0f / 60);  // a frame rate as played
    told.push_back(earned);
  }
  // A reward reported just after the close still counts; "none" had nothing to show.
  EXPECT_EQ(told, (std::vector<int>{1, 0, 0, 1, 0}));
  // The request that had nothing to show used up its entry as well.
  EXPECT_EQ(kit.QueuedOutcomes(), 0u);
  // With the queue empty the viewer decides again.
  EXPECT_TRUE(EarnRewarded() > 0.0f);
}

TEST_F(AdManagerTest, ARewardAfterItsVideoFinishedIsNotPaidToTheNextOne) {
  auto& kit = Corvelkit::Instance();
  kit.lateRewardSeconds = 0.5f;  // past the grace after the close
  kit.QueueOutcomes({AdOutcome::Late, AdOutcome::Close});
  int first = -1, second = -1;
  ads->PlayRewardedAd([&](bool e) { first = e; });
  RunSeconds(kit.rewardedSeconds + 0.2f);  // closed, grace over: not earned
  EXPECT_EQ(first, 0);
  ads->PlayRewardedAd([&](bool e) { second = e; });  // closed at once; the late reward lands in its grace
  RunSeconds(1.0f);
  EXPECT_EQ(second, 0);
  // Still at its starting value, so the late reward counted for neither video.
  EXPECT_EQ(ads->TimeSinceLastRvAdWatched, 0.0f);
}

// A second request while a video is open takes over that video instead of opening another.
TEST_F(AdManagerTest, AReplacedRequesterIsToldAtOnceAndTheNewestHearsTheOutcome) {
  int first = -1, second = -1;
  ads->PlayRewardedAd([&](bool e) { first = e; });
  ads->PlayRewardedAd([&](bool e) { second = e; });
  EXPECT_EQ(first, 0);  // never left waiting
  RunSeconds(Corvelkit::Instance().rewardedSeconds + 0.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Corvelkit::Instance().AdsShown(), 1);  // one video served both requests
}

TEST_F(AdManagerTest, ARewardJustAfterTheCloseStillCounts) {
  // This viewer leaves the video open, so the test can raise the kit's events itself in the order
  // it needs.
  Corvelkit::Instance().viewer = AdViewer::Player;
  bool earned = false;
  ads->PlayRewardedAd([&](bool e) { earned = e; });
  auto& kit = Corvelkit::Instance();
  kit.onRewardedVideoAdClosedEvent.Invoke("");  // the close arrives first
  // A short step puts the reward in a later frame than the close but still inside the wait for it.
  runtime.Step(0.05f);
  // The reward carries the id of its video, which is how one from an earlier video can be told
  // apart.
  kit.onRewardedVideoAdRewardedEvent.Invoke(Corvel::RewardedVideoReward{kit.CurrentVideo()});  // then the reward
  RunSeconds(0.3f);
  EXPECT_TRUE(earned);
}

TEST(AdOutcome, ParsesTheOptionWordsAndRejectsOthers) {
  // Each name must parse back to its own value, so a new outcome needs both directions.
  for (AdOutcome o : {AdOutcome::Watch, AdOutcome::Close, AdOutcome::Fail, AdOutcome::None, AdOutcome::Late})
    EXPECT_EQ(Corvel::ParseAdOutcome(Corvel::AdOutcomeName(o)), o);
  // The words are case-sensitive.
  EXPECT_FALSE(Corvel::ParseAdOutcome("Watch").has_value());
  EXPECT_FALSE(Corvel::ParseAdOutcome("").has_value());
}

// With a screen: the interstitial's link is its click, and a video closed early warns.
TEST_F(AdManagerTest, OnScreenTheLinkClicksAndAnEarlyCloseWarns) {
  GameObject& canvas = scene.CreateObject("Canvas");
  // The rect and the UI root give the ads a screen to draw on; the other tests run without one, so
  // there the ads have no buttons to press.
  canvas.AddComponent<UIRect>();
  auto& ui = canvas.AddComponent<UIRoot>();
  ads->warningNotificationPrefab = Orvn::AdWarningNotification();
  ads->warningStringKey = "AD_NOT_WATCHED";
  std::vector<std::string> clicked;
  AdManager::onInterstitialAdClicked.Clear();
  AdManager::onInterstitialAdClicked.Add([&](std::string p) { clicked.push_back(p); });
  RunUntil(46);
  // The ads now wait for button presses, which the test makes by name.
  Corvelkit::Instance().viewer = AdViewer::Player;
  ads->PlayInterstitial("menu");
  ASSERT_TRUE(ui.Press("LearnMore"));
  EXPECT_EQ(clicked, std::vector<std::string>{"menu"});
  RunSeconds(Corvelkit::Instance().interstitialSeconds + 0.2f);

  int earned = -1;
  ads->PlayRewardedAd([&](bool e) { earned = e; });
  // One step passes before the press, so the video is open when it is closed.
  runtime.Step(0.1f);
  ASSERT_TRUE(ui.Press("Close"));
  // Long enough for the wait after the close to run out; only then is the requester told that
  // nothing was earned.
  RunSeconds(0.3f);
  EXPECT_EQ(earned, 0);
  UINotification* warning = ui.OpenNotification();
  ASSERT_NE(warning, nullptr);
  EXPECT_FALSE(warning->message.empty());
  // SetUp does not clear this event, and its handler refers to a list local to this test.
  AdManager::onInterstitialAdClicked.Clear();
}
