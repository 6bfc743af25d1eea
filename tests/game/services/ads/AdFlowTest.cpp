/*
 * Plays levels 3 to 5 of the real game without a screen and checks that the ad manager, driven
 * only by the game's own flow, shows an interstitial. The ad kit and the ad events are
 * process-wide, so both are reset before and after the run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "game/scenes/GameBootstrap.h"
#include "game/scenes/HeadlessRun.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/Corvelkit.h"
#include "game/services/analytics/MemoryAnalyticsClient.h"

// The main flow asks for an interstitial on the way back from each level; the level
// delay holds once three completed levels were counted.
TEST(AdFlow, CompletedLevelsBringTheFirstInterstitial) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-adflow-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  Corvel::Corvelkit::Instance().Reset();
  std::vector<std::string> shown;
  Orvn::AdManager::onInterstitialAdShown.Clear();
  Orvn::AdManager::onInterstitialAdShown.Add([&](std::string p) { shown.push_back(p); });
  {
    // Declared before boot, which keeps a pointer to it, and therefore destroyed after it.
    Orvn::MemoryAnalyticsClient events;
    Orvn::GameBootstrap boot({.dataDir = data, .remoteConfig = "none", .analytics = &events});
    Orvn::HeadlessRun run(boot, {.from = 3, .to = 5});
    int counted = 0;
    run.onLevel = [&](const Orvn::LevelRunResult& r) {
      ASSERT_EQ(r.outcome, Orvn::LevelOutcome::Complete);
      // Keeps the highest count seen, since the counter goes back to 0 when an interstitial is
      // shown.
      if (Orvn::AdManager* m = Orvn::AdManager::Instance()) counted = std::max(counted, m->LevelCompletesSinceLastAdWatch);
    };
    run.Run();
    ASSERT_TRUE(run.Error().empty()) << run.Error();
    Orvn::AdManager* ads = Orvn::AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_GE(counted, 1);  // completions are counted between ads
    EXPECT_GE(ads->interstitialAdsPlayedThisSession, 1);
  }
  EXPECT_FALSE(shown.empty());
  for (const std::string& p : shown) EXPECT_EQ(p, "LevelEnd");
  // The handler refers to the local list above, so it must go before the test returns.
  Orvn::AdManager::onInterstitialAdShown.Clear();
  Corvel::Corvelkit::Instance().Reset();
  std::filesystem::remove_all(data);
}
