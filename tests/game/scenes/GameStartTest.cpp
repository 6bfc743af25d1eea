// The game as it boots for play and sim: the splash, the consent branch, and what the
// content's settings and speed step give the hero the game builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/SharedVariables.h"
#include "game/flow/GameController.h"
#include "game/flow/GameSettings.h"
#include "game/hero/motor/CharacterMotor.h"
#include "game/hero/motor/SpeedIncrement.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/SplashScreenController.h"
#include "game/services/PrivacyConsent.h"

namespace {

struct GameStart : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-start-" + std::to_string(::getpid()));
  std::unique_ptr<Orvn::GameBootstrap> boot;
  int frames = 0;

  void SetUp() override { std::filesystem::remove_all(data); }
  void TearDown() override {
    boot.reset();
    Orvn::PrivacyConsent::Instance().Reset();
    std::filesystem::remove_all(data);
  }

  // Boots as the program does; the region is the consent kit's answer for this device.
  void Boot(bool protectedRegion, int level = 1, const std::filesystem::path& content = {}) {
    boot = std::make_unique<Orvn::GameBootstrap>(
        Orvn::BootOptions{.contentDir = content, .dataDir = data, .remoteConfig = "none"});
    Orvn::PrivacyConsent::Instance().SetProtectedRegion(protectedRegion);
    boot->registry().Get<Orvn::IntVariable>("CurrentLevel").Value(level);
    boot->Start();
  }
  // The menu is up: alone, or with a new player's first daily gift over it.
  bool AtMenu() const { return MainState() == "Main Menu" || MainState() == "Daily Reward"; }
  std::string MainState() const {
    Orvn::GameController* controller = Orvn::GameController::Instance();
    auto* owner = controller ? controller->gameObject().GetComponent<engine::flow::FlowGraphOwner>() : nullptr;
    return owner && owner->graph() ? owner->graph()->CurrentStateName() : "";
  }
  // Steps frames of 1/60 s until `done` or the limit; tells whether it got there.
  bool StepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      boot->runtime().Step(1.0f / 60.0f);
      ++frames;
    }
    return done();
  }
  Orvn::CharacterMotor* HeroMotor() const {
    Orvn::GameController* controller = Orvn::GameController::Instance();
    engine::GameObject* hero = controller ? controller->PlayerCharacter() : nullptr;
    return hero ? hero->GetComponent<Orvn::CharacterMotor>() : nullptr;
  }
};

}  // namespace

// A normal start warns of nothing; the bar shows 0.2 while the main scene loads, 0.5 once it
// has, then climbs with the first level's generation to 1 before the splash goes. The
// shipped levels are built in one frame; a copy built a segment a frame shows the climb.
TEST_F(GameStart, SplashBarFollowsTheFirstLevelWithoutAWarning) {
  const std::filesystem::path copy = data.string() + "-content";
  std::filesystem::remove_all(copy);
  std::filesystem::copy(engine::AssetRegistry::DefaultContentDir(), copy, std::filesystem::copy_options::recursive);
  {
    const std::filesystem::path file = copy / "levels" / "generators.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string at = "\"variable\": \"TutorialLevelGenerator\",";  // the first level's
    ASSERT_NE(text.find(at), std::string::npos);
    text.insert(text.find(at) + at.size(), " \"segmentsPerFrame\": 1,");
    std::ofstream(file) << text;
  }
  for (bool stepwise : {false, true}) {
    SCOPED_TRACE(stepwise);
    std::filesystem::remove_all(data);
    engine::LogCapture log;
    Boot(false, 1, stepwise ? copy : std::filesystem::path());
    // Every value the bar is given, as it is given (several may come in one frame).
    engine::Scene* splash = boot->runtime().FindScene(Orvn::SplashScreenController::kSplashSceneName);
    ASSERT_NE(splash, nullptr);
    auto* bar = splash->Find("ProgressBar", true)->GetComponent<engine::ProgressBar>();
    std::vector<float> shown;
    bar->onValueChanged.Add([&shown, bar](float, float target) {
      if (shown.empty() || shown.back() != target) shown.push_back(bar->Value());
    });
    ASSERT_TRUE(StepUntil([&] { return !boot->runtime().FindScene(Orvn::SplashScreenController::kSplashSceneName); }));
    ASSERT_GE(shown.size(), stepwise ? 4u : 3u) << testing::PrintToString(shown);
    EXPECT_FLOAT_EQ(shown.front(), 0.2f);
    EXPECT_FLOAT_EQ(shown[1], 0.5f);
    for (size_t i = 2; i + 1 < shown.size(); ++i) {
      EXPECT_GT(shown[i], shown[i - 1]);
      EXPECT_LT(shown[i], 1.0f);
    }
    EXPECT_FLOAT_EQ(shown.back(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
    for (const engine::LogEntry& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Debug) << e.text;
    boot.reset();
  }
  std::filesystem::remove_all(copy);
}

// In a region under data-protection law the consent screens hold the menu back until the
// player accepts; elsewhere they never show and the menu comes by itself.
TEST_F(GameStart, ConsentScreensShowOnlyInAProtectedRegion) {
  for (bool protectedRegion : {true, false}) {
    SCOPED_TRACE(protectedRegion);
    std::filesystem::remove_all(data);
    Boot(protectedRegion);
    bool shown = false;
    StepUntil([&] {
      shown = shown || Orvn::PrivacyConsent::Instance().IsShowing();
      return AtMenu();
    }, 120);
    EXPECT_EQ(shown, protectedRegion);
    EXPECT_EQ(AtMenu(), !protectedRegion) << MainState();
    if (protectedRegion) {
      Orvn::PrivacyConsent::Instance().Accept();
      EXPECT_TRUE(StepUntil([&] { return AtMenu(); }));
    }
    boot.reset();
  }
}

// The hero the game builds runs on the settings asset's motor record, and its base speed is
// the one the level's speed step gives the level about to be played.
TEST_F(GameStart, HeroTakesTheSettingsAndTheLevelsSpeedStep) {
  for (int level : {1, 31}) {
    SCOPED_TRACE(level);
    Boot(false, level);
    ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
    Orvn::CharacterMotor* motor = HeroMotor();
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(&motor->settings(), &Orvn::GameSettings::Instance()->Hero().CharacterMotor());
    const auto& steps = boot->registry().Get<Orvn::SpeedIncrement>("LevelSpeedIncrement");
    EXPECT_FLOAT_EQ(motor->targetBaseSpeed.Value(), steps.GetSpeedAtIncrement(level - 1));
    if (level == 1) {
      EXPECT_FLOAT_EQ(motor->targetBaseSpeed.Value(), steps.MinSpeed());
    } else {
      EXPECT_GT(motor->targetBaseSpeed.Value(), steps.MinSpeed() + 1.0f);
    }
    boot.reset();
  }
}
