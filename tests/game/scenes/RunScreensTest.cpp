// The run's screens in the game as it ships: booted from the shipped content, driven by
// pressing the buttons a player sees, with no bot (the hero rides straight on and dies on
// the first hazard of level 1).
#include <gtest/gtest.h>

#include "game/flow/screens/DailyRewardScreen.h"
#include "game/services/store/StoreScreens.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchScreen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineTracker.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/flow/GameController.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/hero/core/CharacterCore.h"
#include "game/scenes/GameBootstrap.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/ads/Corvelkit.h"

using namespace Orvn;

namespace {

struct RunScreens : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-run-screens-" + std::to_string(::getpid()));
  std::unique_ptr<GameBootstrap> boot;
  std::vector<std::string> states;  // every state the main graph entered, in order
  engine::flow::FlowGraph::StateListener previous;

  void SetUp() override {
    std::filesystem::remove_all(data);
    previous = engine::flow::FlowGraph::SetGlobalStateListener(
        [this](const engine::flow::FlowGraph& g, const std::string&, const std::string& to) {
          if (g.Name() == "Main") states.push_back(to);
        });
    boot = std::make_unique<GameBootstrap>(BootOptions{.dataDir = data, .remoteConfig = "none"});
    Corvel::Corvelkit::Instance().viewer = Corvel::AdViewer::WatchToEnd;
    boot->Start();
    for (int i = 0; i < 600 && State() != "Main Menu"; ++i) {
      Frames(1);
      if (PrivacyConsent::Instance().IsShowing()) PrivacyConsent::Instance().Accept();
    }
    // A new player's first daily gift waits on the menu: take it.
    ASSERT_TRUE(Until("Daily Reward", 1.0f));
    for (int i = 0; i < 600 && !Press(DailyRewardScreen::kClaimButton); ++i) Frames(1);
    ASSERT_TRUE(Until("Main Menu", 10.0f));
  }
  void TearDown() override {
    boot.reset();
    engine::flow::FlowGraph::SetGlobalStateListener(previous);
    engine::Time::SetTimeScale(1.0f);
    engine::TouchScreen::Current().Reset();
    engine::Keyboard::Current().Reset();
    engine::AudioManager::Instance().Reset();
    engine::Haptics::Instance().Reset();
    Corvel::Corvelkit::Instance().viewer = Corvel::AdViewer::Player;
    std::filesystem::remove_all(data);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) boot->runtime().Step(1.0f / 60.0f);
  }
  // Steps until the main graph is in `state` (at most `seconds`); true when it got there.
  bool Until(const std::string& state, float seconds = 20.0f) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) && State() != state; ++i) {
      // The menu may come back with the VIP offer over it: the player closes it.
      if (state == "Main Menu" && State() == "VIP Offer") Press(Orvn::StoreScreens::kVipCloseButton);
      Frames(1);
    }
    return State() == state;
  }
  std::string State() const {
    GameController* c = GameController::Instance();
    auto* owner = c ? c->gameObject().GetComponent<engine::flow::FlowGraphOwner>() : nullptr;
    return owner && owner->graph() ? owner->graph()->CurrentStateName() : "";
  }
  engine::UIRoot& Ui() { return *engine::UIRoot::Main(); }
  bool Shown(const char* name) { return Ui().FindObject(name) != nullptr; }
  bool Press(const char* name) {
    if (!Ui().FindObject(name)) return false;
    return Ui().Press(name);
  }
  CharacterCore& Hero() { return *GameController::Instance()->PlayerCharacter()->GetComponent<CharacterCore>(); }
  double HeroPercent() { return Hero().Tracker()->clampedPercent(); }
  void Play() {
    Frames(3);
    ASSERT_TRUE(Press(ScreenNames::kPlayButton));
    ASSERT_TRUE(Until("Run", 1.0f));
  }
  void Tap() {
    auto& touch = engine::TouchScreen::Current();
    touch.Press(3, {5.0f, 5.0f});
    touch.Release(3);
  }
  int Level() { return boot->registry().Get<IntVariable>("CurrentLevel").Value(); }
};

}  // namespace

// Paused, the hero the game built stands (a drag moves no skate); resume counts down in
// unscaled time with the run still held, then gives back the hero and the player's own
// sound and haptics choices: sound switched off on the settings screen stays off.
TEST_F(RunScreens, PauseHoldsTheHeroAndResumeKeepsTheStoredChoices) {
  ASSERT_TRUE(Press(ScreenNames::kSettingsButton));
  Frames(20);
  ASSERT_TRUE(Press(ScreenNames::kSoundToggle));
  ASSERT_TRUE(Press(ScreenNames::kHapticsToggle));
  ASSERT_TRUE(engine::AudioManager::Instance().IsMuted());
  ASSERT_TRUE(Press(ScreenNames::kCloseSettings));
  Frames(20);
  Play();
  Frames(10);
  ASSERT_TRUE(Hero().IsMotorEnabled() && Hero().IsControllerEnabled());

  ASSERT_TRUE(Press(ScreenNames::kPauseButton));
  EXPECT_FALSE(Hero().IsMotorEnabled());
  EXPECT_FALSE(Hero().IsControllerEnabled());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const double where = HeroPercent();
  const float split = Hero().Controller()->t;
  auto& touch = engine::TouchScreen::Current();
  touch.Press(0, {200.0f, 300.0f});
  for (int i = 1; i <= 20; ++i) {
    touch.Move(0, {200.0f + 15.0f * i, 300.0f});
    Frames(1);
  }
  touch.Release(0);
  Frames(1);
  EXPECT_EQ(Hero().Controller()->t, split) << "the skates moved while paused";
  EXPECT_EQ(HeroPercent(), where);

  ASSERT_TRUE(Press(ScreenNames::kResumeButton));
  Frames(60 * 2);
  EXPECT_FALSE(Hero().IsMotorEnabled()) << "still counting down";
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(HeroPercent(), where);
  Frames(61);
  EXPECT_TRUE(Hero().IsMotorEnabled() && Hero().IsControllerEnabled());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(engine::AudioManager::Instance().IsMuted()) << "sound was switched off";
  EXPECT_FALSE(engine::Haptics::Instance().HapticsActive()) << "haptics were switched off";
  Frames(5);
  EXPECT_GT(HeroPercent(), where);
}

// Restart rides the same level again from its start; Home goes back to the menu. Losing
// the window's focus pauses a run, and only a run.
TEST_F(RunScreens, PauseLeavesByRestartOrHomeAndFocusLossPausesARun) {
  boot->runtime().SetFocus(false);
  boot->runtime().SetFocus(true);
  EXPECT_EQ(Ui().OpenNotification(), nullptr) << "the menu is not a run";
  struct Case {
    const char* button;
    const char* lands;
  };
  for (const Case& c : {Case{ScreenNames::kRestartButton, "Run"}, Case{ScreenNames::kHomeButton, "Main Menu"}}) {
    SCOPED_TRACE(c.button);
    Play();
    Frames(15);
    boot->runtime().SetFocus(false);
    ASSERT_NE(Ui().OpenNotification(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(Press(c.button));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(Until(c.lands, 2.0f));
    Frames(2);
    EXPECT_EQ(Level(), 1);
    EXPECT_LT(HeroPercent(), 0.01) << "back at the level's start";
    if (State() == "Run") {
      // The restarted run plays: the hero rides from the start.
      Frames(10);
      EXPECT_GT(HeroPercent(), 0.0);
      ASSERT_TRUE(Press(ScreenNames::kPauseButton));
      ASSERT_TRUE(Press(ScreenNames::kHomeButton));
      ASSERT_TRUE(Until("Main Menu", 2.0f));
    }
  }
}

// A death offers a revive with a countdown; declining, letting it run out and closing the
// ad early all end on the level-failed screen, whose Retry rides the same level again.
TEST_F(RunScreens, AReviveNotTakenFailsTheLevelAndRetryRidesItAgain) {
  struct Case {
    const char* how;
    float seconds;  // what the player does after this long on the offer
    const char* press;
    Corvel::AdViewer viewer;
  };
  for (const Case& c : {Case{"declined", 1.0f, ScreenNames::kReviveDeclineButton, Corvel::AdViewer::WatchToEnd},
                        Case{"run out", 6.0f, nullptr, Corvel::AdViewer::WatchToEnd},
                        Case{"ad closed early", 0.5f, ScreenNames::kReviveWatchButton, Corvel::AdViewer::CloseAtOnce}}) {
    SCOPED_TRACE(c.how);
    Corvel::Corvelkit::Instance().viewer = c.viewer;
    Play();
    ASSERT_TRUE(Until("Revive Offer", 10.0f));
    Frames(1);
    EXPECT_TRUE(Shown(ScreenNames::kReviveWatchButton));
    EXPECT_TRUE(Shown(ScreenNames::kReviveDeclineButton));
    Frames(static_cast<int>(c.seconds * 60.0f) / 2);
    const float half = GameController::Instance()->ReviveOfferElapsedTimeNormalized;
    EXPECT_NEAR(half, std::min(1.0f, c.seconds / 2.0f / 5.0f), 0.02f) << "the countdown runs over ReviveOfferSeconds";
    Frames(static_cast<int>(c.seconds * 60.0f) / 2);
    if (c.press) {
      ASSERT_TRUE(Press(c.press));
    }
    ASSERT_TRUE(Until("Run Failed", 3.0f));
    Frames(30);
    EXPECT_TRUE(Shown(ScreenNames::kRetryButton));
    EXPECT_FALSE(Shown(ScreenNames::kReviveWatchButton));
    EXPECT_FALSE(GameController::Instance()->Revived);
    ASSERT_TRUE(Press(ScreenNames::kRetryButton));
    ASSERT_TRUE(Until("Run", 2.0f)) << "retry skips the menu";
    EXPECT_FALSE(Shown(ScreenNames::kRetryButton));
    EXPECT_EQ(Level(), 1);
    EXPECT_LT(HeroPercent(), 0.02);
    // Back to the menu for the next case.
    ASSERT_TRUE(Press(ScreenNames::kPauseButton));
    ASSERT_TRUE(Press(ScreenNames::kHomeButton));
    ASSERT_TRUE(Until("Main Menu", 2.0f));
  }
}

// A watched ad revives the hero at its segment's start, standing until the player touches
// the screen; the run's second death offers no revive (one per run, a content value).
TEST_F(RunScreens, ARevivedHeroStandsUntilATouchAndARunRevivesOnce) {
  Play();
  ASSERT_TRUE(Until("Revive Offer", 10.0f));
  Frames(5);
  ASSERT_TRUE(Press(ScreenNames::kReviveWatchButton));
  ASSERT_TRUE(Until("Revived", 8.0f));
  EXPECT_TRUE(GameController::Instance()->Revived);
  Frames(5);
  const double start = HeroPercent();
  Frames(120);
  EXPECT_EQ(HeroPercent(), start) << "the revived hero rides off without a touch";
  EXPECT_FALSE(Hero().IsMotorEnabled());
  EXPECT_EQ(State(), "Revived");
  Tap();
  ASSERT_TRUE(Until("Run", 0.2f));
  Frames(10);
  EXPECT_GT(HeroPercent(), start);
  states.clear();
  ASSERT_TRUE(Until("Run Failed", 10.0f));
  EXPECT_EQ(states, (std::vector<std::string>{"Died", "Fail Level", "Run Failed"})) << "a second revive was offered";
}

// Every button any screen shows does something when pressed: every panel of the UI, each
// shown alone with every part that can appear on it.
TEST_F(RunScreens, NoScreenShowsADeadButton) {
  std::function<void(engine::GameObject&)> check = [&](engine::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (auto* b = o.GetComponent<engine::Button>(); b && b->CanClick()) {
      EXPECT_FALSE(b->onClick.empty()) << o.name() << " does nothing";
    }
    for (engine::Transform* child : o.transform().children()) check(child->gameObject());
  };
  const std::vector<engine::UIElement*> panels = Ui().Elements();
  EXPECT_GE(panels.size(), 15u);
  for (engine::UIElement* panel : panels) {
    SCOPED_TRACE(panel->gameObject().name());
    Ui().HideAll(true);
    Ui().Show(*panel, {.immediate = true});
    Frames(2);
    for (engine::Transform* child : panel->transform().children()) child->gameObject().SetActive(true);
    check(panel->gameObject());
  }
  Ui().HideAll(true);
  Ui().Show(*Ui().FindElement(ScreenNames::kLevelHud, ScreenNames::kCategory), {.immediate = true});
  Frames(2);
  ASSERT_TRUE(Press(ScreenNames::kPauseButton));
  check(Ui().OpenNotification()->gameObject());
}

// On a desk: Enter and Space press the main button of what shows, the arrows steer as a
// drag would, and Escape pauses a run, resumes a pause and backs out of other screens.
TEST_F(RunScreens, KeysPressTheMainButtonSteerAndGoBack) {
  auto& keys = engine::Keyboard::Current();
  auto tap = [&](engine::Key k) {
    keys.Press(k);
    keys.Release(k);
    Frames(1);
  };
  ASSERT_TRUE(Press(ScreenNames::kSettingsButton));
  Frames(20);
  tap(engine::Key::Back);
  Frames(20);
  EXPECT_FALSE(Shown(ScreenNames::kCloseSettings)) << "Escape closes the settings";
  tap(engine::Key::Confirm);
  ASSERT_TRUE(Until("Run", 0.1f)) << "Enter plays";
  Frames(2);
  const float closed = Hero().Controller()->t;
  keys.Press(engine::Key::Right);
  Frames(10);
  keys.Release(engine::Key::Right);
  Frames(1);
  const float spread = Hero().Controller()->t;
  EXPECT_GT(spread, closed + 0.3f) << "Right spreads the skates";
  keys.Press(engine::Key::Left);
  Frames(5);
  keys.Release(engine::Key::Left);
  Frames(1);
  EXPECT_LT(Hero().Controller()->t, spread - 0.15f) << "Left closes them";

  tap(engine::Key::Back);
  ASSERT_NE(Ui().OpenNotification(), nullptr) << "Escape pauses the run";
  tap(engine::Key::Back);
  Frames(5);
  EXPECT_EQ(Ui().OpenNotification(), nullptr) << "Escape resumes";
  Frames(60 * 3 + 5);
  EXPECT_TRUE(Hero().IsMotorEnabled());

  ASSERT_TRUE(Until("Revive Offer", 10.0f));
  Frames(5);
  tap(engine::Key::Back);
  ASSERT_TRUE(Until("Run Failed", 0.2f)) << "Escape declines the revive";
  Frames(20);
  tap(engine::Key::Confirm);
  EXPECT_TRUE(Until("Run", 2.0f)) << "Enter retries";
}

// No two texts a screen shows sit over each other, on either variant of the level-complete
// panel with everything it reveals shown.
TEST_F(RunScreens, NoScreenDrawsTextOverText) {
  auto labels = [](engine::GameObject& root) {
    std::vector<std::pair<std::string, engine::Rect>> out;
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
      if (!o.activeInHierarchy()) return;
      if (auto* l = o.GetComponent<engine::Label>(); l && !l->text.empty())
        if (auto* r = o.GetComponent<engine::UIRect>()) {
          engine::Rect w = r->WorldRect();
          // Edges that only touch are no overlap.
          out.push_back({o.transform().parent()->gameObject().name() + "/" + o.name(),
                         {w.x + 1, w.y + 1, w.width - 2, w.height - 2}});
        }
      for (engine::Transform* child : o.transform().children()) walk(child->gameObject());
    };
    walk(root);
    return out;
  };
  auto check = [&](engine::GameObject& root) {
    const auto found = labels(root);
    for (size_t i = 0; i < found.size(); ++i)
      for (size_t j = i + 1; j < found.size(); ++j)
        EXPECT_FALSE(found[i].second.Overlaps(found[j].second)) << found[i].first << " and " << found[j].first;
  };
  const char* screens[] = {ScreenNames::kMainMenu, ScreenNames::kSettings,    ScreenNames::kLevelHud,
                           ScreenNames::kReviveOffer, ScreenNames::kLevelFailed};
  for (const char* name : screens) {
    SCOPED_TRACE(name);
    Ui().HideAll(true);
    Ui().ShowElement(name, ScreenNames::kCategory, {.immediate = true});
    Frames(2);
    check(Ui().FindElement(name, ScreenNames::kCategory)->gameObject());
  }
  engine::UIElement* complete = Ui().FindElement(ScreenNames::kLevelComplete, ScreenNames::kCategory);
  auto* view = complete->gameObject().GetComponent<LevelCompletedView>();
  auto* multiplier = complete->gameObject().GetComponent<EolmMultiplier>();
  for (int32_t type : {LevelCompletedView::kGemRush, LevelCompletedView::kObstacles}) {
    SCOPED_TRACE(type);
    Ui().HideAll(true);
    Ui().Show(*complete, {.immediate = true});
    view->Reinitialize(type, nullptr);
    multiplier->Show(true);
    view->ContinueButton->gameObject().SetActive(true);
    Frames(2);
    check(complete->gameObject());
  }
}
