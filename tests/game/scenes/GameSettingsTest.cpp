/*
 * Boots the game on a temporary data folder and checks the hero, ad and UI values its settings
 * instance then holds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/flow/GameSettings.h"
#include "game/scenes/GameBootstrap.h"

TEST(GameSettings, StartUpReadsTheShippedRecords) {
  // The process id keeps test processes running side by side out of each other's folder.
  const auto data = std::filesystem::temp_directory_path() / ("skateline-settings-" + std::to_string(::getpid()));
  {
    // The inner scope destroys the game before its data folder is removed.
    Orvn::GameBootstrap boot({.dataDir = data, .remoteConfig = "none"});
    Orvn::GameSettings* settings = Orvn::GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->Hero().CharacterMotor().baseMoveSpeed, 15.0f);
    EXPECT_FLOAT_EQ(settings->Hero().CharacterMotor().slopeBonusMultiplier, 0.65f);
    EXPECT_EQ(settings->RewardedAdsSettings().KeysRewardedPerAd(), 3);
    EXPECT_TRUE(settings->AdManagerSettings().AdCanPlayOnFirstLevel());
    EXPECT_FLOAT_EQ(settings->UiSettings().DelayShowSettings().showDelay, 1.0f);
    EXPECT_FLOAT_EQ(settings->UiSettings().DelayShowSettings().minTimeBetweenDelayedShows, 5.0f);
  }
  std::filesystem::remove_all(data);
}
