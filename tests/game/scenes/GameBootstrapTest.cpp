#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioManager.h"
#include "engine/debug/DebugConsole.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/TouchScreen.h"
#include "engine/itemdata/ItemDataTables.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/GameController.h"
#include "game/scenes/GameBootstrap.h"
#include "game/services/AnalyticsSession.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/ads/Corvelkit.h"

namespace {

constexpr const char* kItem = "Skates_Common_SingleWheel_01";

// Boots of the game one after another in this process, on one data folder.
struct GameBootstrapTest : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-boot-" + std::to_string(::getpid()));

  void SetUp() override { std::filesystem::remove_all(data); }
  void TearDown() override { std::filesystem::remove_all(data); }

  std::unique_ptr<Orvn::GameBootstrap> Boot() {
    return std::make_unique<Orvn::GameBootstrap>(Orvn::BootOptions{.dataDir = data, .remoteConfig = "none"});
  }
  // Up to the main menu, the notice accepted as a player would.
  static void ToMenu(Orvn::GameBootstrap& game) {
    game.Start();
    for (int frame = 0; frame < 30; ++frame) {
      game.runtime().Step(1.0f / 60.0f);
      if (Orvn::PrivacyConsent::Instance().IsShowing()) Orvn::PrivacyConsent::Instance().Accept();
    }
  }
};

}  // namespace

// What one game leaves in process-wide services (a held finger, an ad viewer, listeners,
// console commands, the current level generator) is gone when it ends: the next boot
// starts as a fresh process would, with nothing doubled.
TEST_F(GameBootstrapTest, ASecondBootInTheSameProcessStartsClean) {
  auto first = Boot();
  ToMenu(*first);
  ASSERT_NE(Orvn::GameController::Instance(), nullptr);
  ASSERT_NE(engine::LevelGenerator::Current(), nullptr);
  const size_t analytics = Orvn::AnalyticsSession::Instance().ListenerCount();
  const size_t adListeners = Corvel::Corvelkit::Instance().onRewardedVideoAdClosedEvent.Count();
  const size_t commands = engine::DebugConsole::Instance().List().size();

  engine::TouchScreen::Current().Press(0, {10.0f, 10.0f});
  Corvel::Corvelkit::Instance().viewer = Corvel::AdViewer::WatchToEnd;
  engine::Haptics::Instance().SetHapticsActive(false);
  engine::AudioManager::Instance().MuteEverything();
  first.reset();

  EXPECT_EQ(Orvn::GameController::Instance(), nullptr);
  EXPECT_EQ(engine::LevelGenerator::Current(), nullptr);
  EXPECT_EQ(engine::UIRoot::Main(), nullptr);
  EXPECT_EQ(engine::AssetRegistry::Current(), nullptr);
  EXPECT_EQ(engine::TouchScreen::Current().touchCount(), 0);
  EXPECT_EQ(Corvel::Corvelkit::Instance().viewer, Corvel::AdViewer::Player);
  EXPECT_TRUE(engine::Haptics::Instance().HapticsActive());
  EXPECT_FALSE(engine::AudioManager::Instance().IsMuted());

  auto second = Boot();
  ToMenu(*second);
  ASSERT_NE(Orvn::GameController::Instance(), nullptr);
  EXPECT_EQ(&Orvn::GameController::Instance()->gameObject().scene(), second->runtime().FindScene("Main"));
  EXPECT_NE(engine::LevelGenerator::Current(), nullptr);
  EXPECT_EQ(Orvn::AnalyticsSession::Instance().ListenerCount(), analytics);
  EXPECT_EQ(Corvel::Corvelkit::Instance().onRewardedVideoAdClosedEvent.Count(), adListeners);
  EXPECT_EQ(engine::DebugConsole::Instance().List().size(), commands);
  // The consent given in the first game was saved: the second does not ask again.
  EXPECT_TRUE(Orvn::PrivacyConsent::Instance().Accepted());
  EXPECT_FALSE(Orvn::PrivacyConsent::Instance().IsShowing());
}

// Quitting writes what was pending; a dropped game (a kill) keeps only what was written.
TEST_F(GameBootstrapTest, ADroppedGameKeepsOnlyWhatWasWritten) {
  const int shipped = [&] {
    auto game = Boot();
    return engine::ItemDataTables::Current().GetInt(kItem, "CurrentUnlockAmount");
  }();
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "quit" : "dropped");
    std::filesystem::remove_all(data);
    auto game = Boot();
    auto& store = engine::PreferenceStore::Current();
    store.SetInt("test.written", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("test.pending", 2);
    engine::ItemDataTables::Current().SetInt(kItem, "CurrentUnlockAmount", shipped + 5);
    if (!save) game->DropWithoutSaving();
    game.reset();

    auto again = Boot();
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt("test.written"), 1);
    EXPECT_EQ(engine::PreferenceStore::Current().HasKey("test.pending"), save);
    EXPECT_EQ(engine::ItemDataTables::Current().GetInt(kItem, "CurrentUnlockAmount"), save ? shipped + 5 : shipped);
  }
}

// A saved shop item the game does not ship (a broken save) is dropped with the file kept aside:
// the game starts, never refusing its own content for it.
TEST_F(GameBootstrapTest, ASavedShopItemTheGameDoesNotShipIsDroppedNotAContentError) {
  std::filesystem::create_directories(data);
  {
    std::ofstream saved(data / "itemdata.json");
    saved << R"({"version": 1, "records": [
  {"key":"Character_Nobody","schema":"ShopItem","fields":{"IsPurchased":{"bool":true}}}]})";
  }
  std::unique_ptr<Orvn::GameBootstrap> game;
  ASSERT_NO_THROW(game = Boot());
  EXPECT_FALSE(engine::ItemDataTables::Current().HasRecord("Character_Nobody"));
  EXPECT_TRUE(engine::ItemDataTables::Current().HasRecord(kItem));
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(data))
    keptAside |= entry.path().filename().string().rfind("itemdata.json.", 0) == 0;
  EXPECT_TRUE(keptAside);
}
