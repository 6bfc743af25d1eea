// The level-complete panel's count of the run's gems and the gem balance above it, read off
// the real screens frame by frame: while the landing multiplies the run's gems the balance
// holds; once Continue flies them, every frame the panel has lost exactly what the balance
// has won, down to 0, and the panel still reads 0 while it fades.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/flow/FlowGraphOwner.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/GameController.h"
#include "game/scenes/GameBootstrap.h"
#include "game/script/ScriptLine.h"
#include "game/script/ScriptRunner.h"

namespace {

const char* const kPanelCount = "LevelComplete/Box/RunGems/Amount";
const char* const kBalance = "LevelComplete/GemBalance/Amount";

struct LevelCompleteCount : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-complete-count-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::remove_all(data); }
  void TearDown() override { std::filesystem::remove_all(data); }

  // The number a label shows; -1 when it is not on screen.
  static int Shown(const char* path) {
    engine::GameObject* o = engine::UIRoot::Main()->FindObject(path);
    auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
    return label ? std::stoi(label->text) : -1;
  }
  static std::string State() {
    auto* owner = Orvn::GameController::Instance()->gameObject().GetComponent<engine::flow::FlowGraphOwner>();
    return owner && owner->graph() ? owner->graph()->CurrentStateName() : "";
  }
};

}  // namespace

TEST_F(LevelCompleteCount, ThePanelCountAndTheBalanceMoveTogether) {
  Orvn::ScriptRunner runner({.name = "count.skl",
                             .boot = [this] {
                               return std::make_unique<Orvn::GameBootstrap>(
                                   Orvn::BootOptions{.dataDir = data, .remoteConfig = "none"});
                             },
                             .out = stderr});
  ASSERT_EQ(runner.Run(Orvn::ParseScript("frames 10\npress Accept\nframes 5\n"
                                         "wait until screen DailyReward\nwait 1.5\n"
                                         "press ClaimDailyRewardButton\nwait until not screen DailyReward\n"
                                         "play skilled\nexpect state = Level Complete\n")),
            0);
  engine::Runtime& game = runner.Game()->runtime();
  auto frame = [&] { game.Step(Orvn::ScriptRunner::kFrameSeconds); };
  frame();
  const int start = Shown(kBalance);
  ASSERT_GE(start, 0);

  // The count-up: the panel's count rises by the landing's multiplier, the balance stays.
  engine::Button* go = nullptr;
  int run = Shown(kPanelCount);
  for (int i = 0; i < 600 && !(go && go->CanClick()); ++i) {
    frame();
    ASSERT_EQ(Shown(kBalance), start) << "frame " << i;
    ASSERT_GE(Shown(kPanelCount), run) << "frame " << i;
    run = Shown(kPanelCount);
    engine::GameObject* o = engine::UIRoot::Main()->FindObject("ContinueButton");
    go = o ? o->GetComponent<engine::Button>() : nullptr;
  }
  ASSERT_TRUE(go && go->CanClick());
  ASSERT_GT(run, 50) << "a level with more gems than icons fly shows the sharing out";

  // The claim and the fade: what left the panel is on the balance, every frame.
  ASSERT_TRUE(engine::UIRoot::Main()->Press("ContinueButton"));
  int previous = run, frames = 0, lowered = 0, fading = 0;
  for (; frames < 600 && Shown(kPanelCount) >= 0; ++frames) {
    frame();
    const int panel = Shown(kPanelCount), balance = Shown(kBalance);
    if (panel < 0) break;
    ASSERT_EQ(panel + balance, start + run) << "frame " << frames << ": panel " << panel << ", balance " << balance;
    ASSERT_LE(panel, previous) << "frame " << frames;
    if (panel < previous) ++lowered;
    if (panel == 0) ++fading;
    previous = panel;
  }
  EXPECT_EQ(previous, 0) << "the panel closed before its gems had all gone";
  EXPECT_GT(lowered, 5) << "the count went down in steps as the icons landed, not at once";
  EXPECT_GT(fading, 0);
  // Paid once, the whole amount: the menu shows it too.
  for (int i = 0; i < 600 && State() != "Main Menu"; ++i) frame();
  engine::GameObject* menu = engine::UIRoot::Main()->FindObject("MainMenu/GemBalance/Amount");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(std::stoi(menu->GetComponent<engine::Label>()->text), start + run);
}
