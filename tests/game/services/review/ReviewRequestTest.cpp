/*
 * These tests cover when the game asks for a store review and what the rate pop-up does with each
 * answer. The requester counts attempts and passes the due ones to the pop-up, which reports to
 * analytics and calls back when it is finished. The pop-up, the current preference store and the
 * analytics client are shared by the whole process, so the fixture sets them up before each test
 * and puts back or clears the latter two afterwards. A separate task decides from the stored
 * session count whether a request is due.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "engine/scene/Scene.h"
#include "game/services/AnalyticsSession.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/analytics/MemoryAnalyticsClient.h"
#include "game/services/review/RatePopup.h"
#include "game/services/review/ReviewRequester.h"
#include "game/services/review/ReviewTasks.h"

#include <unistd.h>

using namespace Orvn;

namespace {

struct ReviewTest : testing::Test {
  // One folder per process: the suite runs its tests side by side, and other builds' suites too.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("skateline-review-test-" + std::to_string(::getpid()));
  std::unique_ptr<engine::PreferenceStore> prefs;
  MemoryAnalyticsClient analytics;
  IAnalyticsClient* previous = nullptr;
  engine::Scene scene;

  // The folder is emptied and the new store made current before the pop-up is reset, so no answer
  // kept by an earlier test can reach this one. Decline is the default answer, which lets the
  // pop-up appear again later.
  ReviewTest() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    prefs = std::make_unique<engine::PreferenceStore>(dir);
    engine::PreferenceStore::SetCurrent(prefs.get());
    previous = GameAnalytics::SetClient(&analytics);
    RatePopup::Instance().Reset();
    RatePopup::Instance().answer = RateAnswer::Decline;
  }
  // The shared pointers to the analytics client and the store are replaced before those objects
  // are destroyed, and the folder goes last, once the store is gone.
  ~ReviewTest() override {
    GameAnalytics::SetClient(previous);
    engine::PreferenceStore::SetCurrent(nullptr);
    prefs.reset();
    std::filesystem::remove_all(dir);
  }
  // The pointer is filled in by the callback while Build runs. The scene owns the component, so
  // the reference is good for the length of the test.
  ReviewRequester& Requester() {
    ReviewRequester* made = nullptr;
    scene.Build("Review", [&](engine::GameObject& o) { made = &o.AddComponent<ReviewRequester>(); });
    return *made;
  }
};

TEST_F(ReviewTest, TheFourthAttemptReachesThePopupThenEveryEighth) {
  ReviewRequester& requester = Requester();
  std::string reached;
  for (int attempt = 1; attempt <= 20; ++attempt) {
    bool called = false;
    reached += requester.TriggerStoreReview([&] { called = true; }) ? 'P' : '.';
    EXPECT_TRUE(called) << "the callback always comes, attempt " << attempt;
  }
  // The pop-up is reached at attempts 4, 12 and 20: the first wait is four attempts and later ones
  // are eight. That makes the three showings checked below.
  EXPECT_EQ(reached, "...P.......P.......P");
  EXPECT_EQ(RatePopup::Instance().Shown(), 3);
}

// The second call leaves the count at 1 and adds no events, so both recorded events come from the
// first showing.
TEST_F(ReviewTest, AnAcceptedPopupIsNeverShownAgainAndSaysSo) {
  RatePopup& popup = RatePopup::Instance();
  popup.answer = RateAnswer::Accept;
  popup.ShowRatePopup({});
  popup.ShowRatePopup({});
  EXPECT_EQ(popup.Shown(), 1);
  EXPECT_EQ(popup.OpenedPage().rfind("market://details?id=", 0), 0u);
  ASSERT_EQ(analytics.events.size(), 2u);
  EXPECT_EQ(analytics.events[0].eventId, "Store:RateApp:Displayed");
  EXPECT_EQ(analytics.events[1].eventId, "Store:RateApp:Accepted");
}

TEST_F(ReviewTest, ThePlayersNeverIsKeptAndEndsTheAttempt) {
  engine::Runtime runtime;
  // The pop-up's buttons need a UI root to be pressed through, and the step after building lets
  // the canvas come up before the pop-up is asked for.
  runtime.CreateScene("Ui").Build("Canvas", [](engine::GameObject& o) {
    o.AddComponent<engine::UIRect>();
    o.AddComponent<engine::UIRoot>();
  });
  runtime.Step(1.0f / 60.0f);
  RatePopup& popup = RatePopup::Instance();
  popup.answer = RateAnswer::Player;
  bool closed = false;
  popup.ShowRatePopup([&] { closed = true; });
  runtime.Step(1.0f / 60.0f);
  EXPECT_FALSE(closed) << "the pop-up waits for the player";
  ASSERT_TRUE(engine::UIRoot::Main()->Press(RatePopup::kNeverButton));
  EXPECT_TRUE(closed);
  popup.ShowRatePopup({});
  EXPECT_EQ(popup.Shown(), 1) << "never again";
  EXPECT_EQ(analytics.DesignIds(), (std::vector<std::string>{"Store:RateApp:Displayed", "Store:RateApp:Declined"}));
}

TEST_F(ReviewTest, APackageThatShowsNothingStillClosesAtOnce) {
  RatePopup::Instance().answer = RateAnswer::None;
  ReviewRequester& requester = Requester();
  // Three attempts use up the initial wait, so the next one is the fourth and reaches the pop-up.
  for (int i = 0; i < 3; ++i) requester.TriggerStoreReview({});
  bool called = false;
  EXPECT_TRUE(requester.TriggerStoreReview([&] { called = true; }));
  EXPECT_TRUE(called);
  EXPECT_EQ(requester.requestAttemptCount, 0) << "the count was reset though nothing showed";
  EXPECT_EQ(RatePopup::Instance().Shown(), 0);
  EXPECT_TRUE(analytics.events.empty());
}

TEST_F(ReviewTest, ConditionalRequestSaysWhenAReviewIsDue) {
  ConditionalRequestStoreReview task;
  // One task object is reused, and its progress towards the third attempt survives Reset;
  // otherwise no call in the second round could be due.
  auto run = [&] {
    task.Reset();
    task.Execute();
    return task.OutShouldRequest.Get() ? 'R' : '.';
  };
  std::string seen;
  // Fewer than three sessions since the last request (none yet): never due.
  prefs->SetInt(AnalyticsSession::kCountKey, 2);
  for (int i = 0; i < 4; ++i) seen += run();
  // Three sessions on: every third attempt is due, and stores the session it was due in.
  prefs->SetInt(AnalyticsSession::kCountKey, 3);
  for (int i = 0; i < 4; ++i) seen += run();
  // The four calls at session count 2 bring the third attempt no nearer, since the due one is the
  // third call at count 3. The call after it is not due again.
  EXPECT_EQ(seen, "......R.");
  EXPECT_EQ(prefs->GetInt(ConditionalRequestStoreReview::kPrefKey), 3);
}

}  // namespace
