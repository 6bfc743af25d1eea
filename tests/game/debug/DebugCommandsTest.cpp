// The testers' commands, run through the debug console of the real game: what each one
// changes in the game's own objects, and that a refused one changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/debug/DebugConsole.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"
#include "game/core/DateTime.h"
#include "game/core/SharedVariables.h"
#include "game/core/TimeSpan.h"
#include "game/debug/ColorPickerWidget.h"
#include "game/debug/ColorPickerController.h"
#include "game/debug/DebugTools.h"
#include "game/debug/DynamicVarConsole.h"
#include "game/economy/CurrencyAccount.h"
#include "game/economy/rewards/DailyRewards.h"
#include "game/flow/GameController.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/level/ThemeController.h"
#include "game/meta/tournament/Tournament.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/LevelLook.h"
#include "game/services/DVR.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/ads/Corvelkit.h"
#include "game/shop/ShopInventory.h"

namespace {

using Orvn::BoolVariable;
using Orvn::DateTime;
using Orvn::IntVariable;
using Orvn::TimeSpan;
using Orvn::UDateTimeVariable;

// One game for the whole suite: booting is the slow part, and the commands are meant to
// be run one after another on a live game.
class DebugCommandsTest : public testing::Test {
 protected:
  static inline std::unique_ptr<Orvn::GameBootstrap> game;

  static void SetUpTestSuite() {
    game = std::make_unique<Orvn::GameBootstrap>(Orvn::BootOptions{.inMemory = true, .remoteConfig = "none"});
    game->Start();
    ASSERT_TRUE(Settle());
  }
  static void TearDownTestSuite() {
    game.reset();
    Orvn::PrivacyConsent::Instance().Reset();
  }

  static std::string MainState() {
    Orvn::GameController* c = Orvn::GameController::Instance();
    auto* owner = c ? c->gameObject().GetComponent<engine::flow::FlowGraphOwner>() : nullptr;
    return owner && owner->graph() ? owner->graph()->CurrentStateName() : "";
  }
  // Frames until the menu is back (a level load takes some), as a tester waits.
  static bool Settle() {
    for (int i = 0; i < 3600; ++i) {
      const std::string s = MainState();
      if (s == "Main Menu" || s == "Daily Reward") return true;
      if (Orvn::PrivacyConsent::Instance().IsShowing()) Orvn::PrivacyConsent::Instance().Accept();
      game->runtime().Step(1.0f / 60.0f);
    }
    return false;
  }
  static engine::CommandResult Run(const std::string& line) {
    engine::CommandResult r = engine::DebugConsole::Instance().Run(line);
    game->runtime().Step(1.0f / 60.0f);
    EXPECT_TRUE(Settle()) << line << " left the flow in " << MainState();
    return r;
  }
  static engine::AssetRegistry& Assets() { return game->registry(); }
  template <typename T>
  static T& Get(const char* name) {
    return Assets().Get<T>(name);
  }
  static float Balance(const char* account) { return Get<Orvn::CurrencyAccount>(account).Balance(); }
  static engine::UIRoot& Ui() { return *engine::UIRoot::Main(); }
  static Orvn::LevelLook& Look() {
    return *Orvn::GameController::Instance()->gameObject().scene().FindObjectOfType<Orvn::LevelLook>(true);
  }
  static Orvn::ThemeController& Themes() { return *Look().themes; }
  static int Owned() {
    int n = 0;
    for (const auto& item : Orvn::ShopInventory().Items()) n += item.IsPurchased();
    return n;
  }
  static double SecondsFromNow(const UDateTimeVariable& date) {
    return (date.Value().dateTime - DateTime::Now()).TotalSeconds();
  }
  static DateTime Today() { return DateTime::Now().Date(); }
};

// Everything a command might touch, to hold it unchanged across a refusal.
struct Snapshot {
  int level;
  float gems, keys, tickets, emeralds, hearts;
  int64_t tournamentEnd, dailyReward, eventStart, noticeShown;
  bool eventActive, themePermanent;
  std::string theme, language;
  int uiMask;
  bool operator==(const Snapshot&) const = default;
};

}  // namespace

class DebugCommandsRun : public DebugCommandsTest {
 protected:
  static Snapshot Take() {
    auto ticks = [](const char* name) { return Get<UDateTimeVariable>(name).Value().dateTime.Ticks(); };
    Orvn::OrvaneThemeAsset* theme = Themes().CurrentTheme();
    return {Get<IntVariable>("CurrentLevel").Value(),
            Balance("GemsAccount"),
            Balance("KeysAccount"),
            Balance("TicketsAccount"),
            Balance("EmeraldsAccount"),
            Balance("HeartsAccount"),
            ticks("TournamentEndDate"),
            ticks("DailyRewardLastDate"),
            ticks("VdEventStartDate"),
            ticks("VdEventNotificationLastShown"),
            Get<BoolVariable>("VdEventHasBeenActivated").Value(),
            Themes().CurrentThemeIsPermanent(),
            theme ? theme->name() : "",
            engine::Localization::CurrentLanguage(),
            Ui().cullingMask};
  }
};

TEST_F(DebugCommandsRun, EveryCommandActsOnTheGame) {
  struct Effect {
    const char* line;
    std::function<void(const engine::CommandResult&)> check;
  };
  Orvn::ColorThemeCollection& all = *Themes().ThemeCollection();
  const Effect effects[] = {
      {"SetLevel 12",
       [](auto&) {
         EXPECT_EQ(Get<IntVariable>("CurrentLevel").Value(), 12);
         // The menu shows the level it prepared.
         EXPECT_NE(Ui().FindObject("LevelBadge")->GetComponent<engine::Label>()->text.find("12"), std::string::npos);
       }},
      {"ForceTheme 2",
       [&all](auto&) {
         Orvn::OrvaneThemeAsset* wanted = all[2].Get();
         EXPECT_EQ(Themes().CurrentTheme(), wanted);
         EXPECT_TRUE(Themes().CurrentThemeIsPermanent());
         EXPECT_EQ(Get<Orvn::ColorVariable>("LiveSkyBoxTint").Value(), wanted->SkyBoxTint());
         // The menu's wash wears it too: buildings low, sky high.
         auto* wash = Ui().FindObject("MainMenu/ThemeWash");
         ASSERT_NE(wash, nullptr);
         const auto& keys = wash->GetComponent<engine::UIGradient>()->gradient.colorKeys();
         EXPECT_EQ(keys.front().color, wanted->BuildingTint());
         EXPECT_EQ(keys.back().color, wanted->SkyBoxTint());
       }},
      // A forced theme outlives the next level load.
      {"SetLevel 3", [&all](auto&) { EXPECT_EQ(Themes().CurrentTheme(), all[2].Get()); }},
      {"ShowGreenScreen",
       [](auto&) {
         EXPECT_EQ(Themes().CurrentTheme(), Themes().greenScreenTheme.Get());
         EXPECT_EQ(Get<Orvn::ColorVariable>("LiveSkyBoxTint").Value(), (engine::Color{0, 1, 0, 1}));
         // Nothing of the background stands in front of the green.
         Orvn::BackgroundManager& back = *Look().background;
         EXPECT_EQ(back.tallBuildingsUniverse->ObjectCount(), 0u);
         EXPECT_EQ(back.pyramidUniverse->ObjectCount(), 0u);
         EXPECT_FALSE(back.water->gameObject().activeSelf());
       }},
      {"UnlockAllCosmetics",
       [](auto& r) {
         for (const auto& item : Orvn::ShopInventory().Items()) EXPECT_TRUE(item.IsPurchased()) << item.key();
         EXPECT_NE(r.message.find("unlocked"), std::string::npos);
       }},
      {"SetLanguage Spanish", [](auto&) { EXPECT_EQ(engine::Localization::CurrentLanguage(), "Spanish"); }},
      {"SetLanguage en", [](auto&) { EXPECT_EQ(engine::Localization::CurrentLanguage(), "English"); }},
      {"HideUI",
       [](auto&) {
         EXPECT_EQ(Ui().cullingMask, 0);
         EXPECT_FALSE(Ui().Press(Orvn::ScreenNames::kPlayButton));  // a hidden interface takes no taps
       }},
      {"ShowUI", [](auto&) { EXPECT_EQ(Ui().cullingMask, -1); }},
      {"ExpireTournamentInSeconds 90",
       [](auto&) {
         EXPECT_NEAR(SecondsFromNow(Get<UDateTimeVariable>("TournamentEndDate")), 90.0, 1.0);
         EXPECT_TRUE(Get<Orvn::Tournament>("DailyTournament").TournamentRunningNow());
       }},
      {"ExpireTournamentInSeconds -5",
       [](auto&) { EXPECT_FALSE(Get<Orvn::Tournament>("DailyTournament").TournamentRunningNow()); }},
      {"SetDailyRewardDueInSeconds 120",
       [](auto&) {
         auto& daily = Get<Orvn::DailyRewards>("DailyRewards");
         EXPECT_FALSE(daily.IsRewardDue());
         EXPECT_NEAR(daily.TimeUntilRewardIsDue().TotalSeconds(), 120.0, 1.0);
       }},
      {"SetDailyRewardDueInSeconds 0", [](auto&) { EXPECT_TRUE(Get<Orvn::DailyRewards>("DailyRewards").IsRewardDue()); }},
      {"SetBalance 1234.5", [](auto&) { EXPECT_FLOAT_EQ(Balance("GemsAccount"), 1234.5f); }},
      {"SetKeys 7", [](auto&) { EXPECT_EQ(Balance("KeysAccount"), 7); }},
      {"SetTickets 3", [](auto&) { EXPECT_EQ(Balance("TicketsAccount"), 3); }},
      {"SetEmeralds 300", [](auto&) { EXPECT_EQ(Balance("EmeraldsAccount"), 300); }},
      {"SetHearts 0", [](auto&) { EXPECT_EQ(Balance("HeartsAccount"), 0); }},
      {"ShowChestRoom", [](auto&) { EXPECT_TRUE(Ui().IsVisible("ChestRoom", "Screens")); }},
      {"HideChestRoom", [](auto&) { EXPECT_FALSE(Ui().IsVisible("ChestRoom", "Screens")); }},
      {"ShowWheelOfFortune", [](auto&) { EXPECT_TRUE(Ui().IsVisible("WheelOfFortune", "Game")); }},
      {"HideWheelOfFortune", [](auto&) { EXPECT_FALSE(Ui().IsVisible("WheelOfFortune", "Game")); }},
      {"ShowGiftOffer", [](auto&) { EXPECT_TRUE(Ui().IsVisible("OpenGiftOffer", "Game")); }},
      {"HideGiftOffer", [](auto&) { EXPECT_FALSE(Ui().IsVisible("OpenGiftOffer", "Game")); }},
      {"ShowAdConsole", [](auto&) { EXPECT_TRUE(Ui().IsVisible("AdTestingConsole", "Uncategorized")); }},
      {"TestRewardedAdAvailability",
       [](auto& r) { EXPECT_EQ(r.message, "[AdManager] - Rewarded ad available True"); }},
      {"SetEventActive",
       [](auto&) {
         EXPECT_TRUE(Get<BoolVariable>("VdEventHasBeenActivated").Value());
         EXPECT_EQ(Get<UDateTimeVariable>("VdEventStartDate").Value().dateTime, Today());
       }},
      {"SetEventStartDate 3",
       [](auto&) {
         EXPECT_EQ(Get<UDateTimeVariable>("VdEventStartDate").Value().dateTime, Today() - TimeSpan::FromSeconds(3 * 86400.0));
       }},
      {"SetEventNotificationDate 2",
       [](auto&) {
         EXPECT_EQ(Get<UDateTimeVariable>("VdEventNotificationLastShown").Value().dateTime,
                   Today() - TimeSpan::FromSeconds(2 * 86400.0));
       }},
      {"PrintDynamicVars",
       [](auto& r) {
         EXPECT_NE(r.message.find("EVENT_DURATION = 7\n"), std::string::npos);
         EXPECT_TRUE(Ui().IsVisible(Orvn::DynamicVarConsole::kName, Orvn::DynamicVarConsole::kCategory));
       }},
      {"ShowUaConsole", [](auto&) { EXPECT_TRUE(Ui().IsVisible("UAConsole", "Other")); }},
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.line);
    engine::CommandResult r = Run(e.line);
    EXPECT_TRUE(r.ok) << r.message;
    e.check(r);
  }
}

// The gift opens and pays at once, with no ad; an opened gift is not opened twice.
TEST_F(DebugCommandsRun, ForceGrantGiftOpensTheOfferedGiftWithoutAnAd) {
  auto wealth = [] {
    float sum = 0;
    for (const char* a : {"GemsAccount", "KeysAccount", "TicketsAccount", "EmeraldsAccount", "HeartsAccount"})
      sum += Balance(a);
    return sum;
  };
  const int owned = Owned();
  const float before = wealth();
  engine::CommandResult r = Run("ForceGrantGift");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(Ui().IsVisible("OpenGiftOffer", "Game"));
  EXPECT_FALSE(Corvel::Corvelkit::Instance().IsShowing());
  for (int i = 0; i < 600; ++i) game->runtime().Step(1.0f / 60.0f);
  EXPECT_TRUE(Owned() > owned || wealth() > before);
  // One gift per showing: the opened one is not opened again.
  r = Run("ForceGrantGift");
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.refused);
}

TEST_F(DebugCommandsRun, RefusalsChangeNothingAndSayWhy) {
  Corvel::Corvelkit::Instance().rewardedInventory = false;
  EXPECT_EQ(Run("TestRewardedAdAvailability").message, "[AdManager] - Rewarded ad available False");
  Corvel::Corvelkit::Instance().rewardedInventory = true;

  const std::pair<const char*, const char*> refusals[] = {
      {"SetLevel 0", "levels count from 1, got 0"},
      {"SetLevel -3", "levels count from 1"},
      {"SetLevel", "takes 1 argument"},
      {"ForceTheme 8", "theme index must be 0 to 7, got 8"},
      {"ForceTheme -1", "theme index must be 0 to 7"},
      {"SetBalance -1", "a balance cannot be negative"},
      {"SetBalance nan", "must be a float"},
      {"SetBalance inf", "must be a float"},
      {"SetKeys -1", "a balance cannot be negative"},
      {"SetTickets -2", "a balance cannot be negative"},
      {"SetEmeralds -300", "a balance cannot be negative"},
      {"SetHearts -1", "a balance cannot be negative"},
      {"SetKeys 2.5", "must be an int"},
      {"ExpireTournamentInSeconds 1e30", "ten years"},
      {"ExpireTournamentInSeconds -inf", "must be a float"},
      {"SetDailyRewardDueInSeconds nan", "must be a float"},
      {"SetLanguage Klingon", "no language \"Klingon\" (it has English, Spanish)"},
      {"SetEventStartDate 100000", "ten years"},
      {"SetEventNotificationDate -100000", "ten years"},
      {"UnlockEverything", "Unknown command"},
  };
  const Snapshot before = Take();
  for (const auto& [line, why] : refusals) {
    SCOPED_TRACE(line);
    engine::CommandResult r = Run(line);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.refused);
    EXPECT_NE(r.message.find(why), std::string::npos) << r.message;
    EXPECT_TRUE(Take() == before);
  }
}

// The error a tester raises is reported as one and the game plays on, its save untouched.
TEST_F(DebugCommandsRun, ForceExceptionIsReportedAndTheGameGoesOn) {
  const Snapshot before = Take();
  engine::CommandResult r = Run("ForceException");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.refused);
  EXPECT_EQ(r.message, "ForceException failed: test exception please ignore");
  EXPECT_TRUE(Take() == before);
  EXPECT_TRUE(Run("SetKeys 4").ok);
  EXPECT_EQ(Balance("KeysAccount"), 4);
}

// Editing a colour of the look: the console gives way to the picker, each pick recolours
// the scene at once and keeps the theme, and closing the picker brings the console back.
TEST_F(DebugCommandsRun, TheLookConsoleEditsAColourThroughThePicker) {
  ASSERT_TRUE(Run("ShowUaConsole").ok);
  Themes().CurrentThemeIsPermanent(false);
  auto& fog = Get<Orvn::ColorVariable>("LiveFogColor");
  fog.Value(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  ASSERT_TRUE(Ui().Press("SetFogColor"));
  game->runtime().Step(1.0f / 60.0f);
  EXPECT_FALSE(Ui().IsVisible("UAConsole", "Other"));
  EXPECT_TRUE(Ui().IsVisible("ColorPicker", "Other"));
  EXPECT_TRUE(Themes().CurrentThemeIsPermanent());
  ASSERT_TRUE(Ui().Press("ColorPickerHueUp"));  // red, a twelfth round the wheel: orange
  const engine::Color picked = fog.Value();
  EXPECT_NEAR(picked.r, 1.0f, 1e-4f);
  EXPECT_NEAR(picked.g, 0.5f, 1e-4f);
  EXPECT_NEAR(picked.b, 0.0f, 1e-4f);
  ASSERT_TRUE(Ui().Press(Orvn::DebugTools::kColorPickerClose));
  game->runtime().Step(1.0f / 60.0f);
  EXPECT_FALSE(Ui().IsVisible("ColorPicker", "Other"));
  EXPECT_TRUE(Ui().IsVisible("UAConsole", "Other"));
  ASSERT_TRUE(Ui().Press(Orvn::DebugTools::kUaConsoleClose));
}

TEST_F(DebugCommandsRun, ThePickerRunsEveryClosingCallbackOnceWhenItCloses) {
  Orvn::ColorPickerController* picker = Orvn::ColorPickerController::Instance();
  ASSERT_NE(picker, nullptr);
  int first = 0, second = 0;
  engine::Color got{};
  picker->ShowColorPicker({0, 0, 1, 1}, {}, [&] { ++first; });
  picker->ShowColorPicker({0, 0, 1, 1}, [&](const engine::Color& c) { got = c; }, [&] { ++second; });
  ASSERT_TRUE(Ui().Press("ColorPickerValueDown"));
  EXPECT_NEAR(got.b, 1.0f - Orvn::ColorPickerWidget::kStep, 1e-5f);
  ASSERT_TRUE(Ui().Press(Orvn::DebugTools::kColorPickerClose));
  picker->HideColorPicker();  // closing again runs nothing more
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// A finger dragged along a bar moves its channel by the share of the bar it travelled.
TEST_F(DebugCommandsRun, DraggingABarOfThePickerSetsItsChannel) {
  Orvn::ColorPickerController* picker = Orvn::ColorPickerController::Instance();
  ASSERT_NE(picker, nullptr);
  engine::Color got{};
  picker->ShowColorPicker({1, 0, 0, 1}, [&](const engine::Color& c) { got = c; }, {});  // hue 0
  game->runtime().Step(1.0f / 60.0f);
  engine::GameObject* bar = Ui().FindObject("ColorPickerHueBar");
  ASSERT_NE(bar, nullptr);
  const engine::Rect r = Ui().CanvasToScreen(bar->GetComponent<engine::UIRect>()->WorldRect());
  const engine::Vector2 start{r.x + r.width * 0.25f, r.y + r.height * 0.5f};
  Ui().PointerDown(start);
  Ui().PointerMove(start + engine::Vector2{r.width / 6.0f, 0});  // a sixth of the way round: yellow
  Ui().PointerUp(start + engine::Vector2{r.width / 6.0f, 0});
  EXPECT_NEAR(picker->colorPicker->ChannelValue(Orvn::ColorPickerWidget::Hue), 1.0f / 6.0f, 1e-3f);
  EXPECT_NEAR(got.r, 1.0f, 1e-3f);
  EXPECT_NEAR(got.g, 1.0f, 1e-2f);
  EXPECT_NEAR(got.b, 0.0f, 1e-3f);
  picker->HideColorPicker();
}

TEST(ColorPickerWidget, HsvRoundTripsAndWraps) {
  const engine::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1},
                                   {0, 0, 0, 1}, {0.2f, 0.6f, 0.4f, 0.5f}, {0.9f, 0.1f, 0.7f, 1}};
  for (const engine::Color& c : colours) {
    engine::Vector3 hsv = Orvn::ColorPickerWidget::RgbToHsv(c);
    engine::Color back = Orvn::ColorPickerWidget::HsvToRgb(hsv.x, hsv.y, hsv.z, c.a);
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
    EXPECT_EQ(back.a, c.a);
  }
  // A hue of 1 is red again.
  engine::Color red = Orvn::ColorPickerWidget::HsvToRgb(1.0f, 1.0f, 1.0f);
  EXPECT_NEAR(red.r, 1.0f, 1e-6f);
  EXPECT_NEAR(red.g, 0.0f, 1e-6f);
}

TEST(DynamicVarConsole, PrintsEveryRemoteValueOnceSortedByName) {
  const std::string out = Orvn::DynamicVarConsole::Printout(DVR::Read(
      // Defaults for every key.
      []() -> const IRemoteValues& {
        struct Defaults final : IRemoteValues {
          int64_t Get(std::string_view, int64_t d) const override { return d; }
          bool Get(std::string_view, bool d) const override { return d; }
          std::string Get(std::string_view, const std::string& d) const override { return d; }
          double Get(std::string_view, double d) const override { return d; }
        };
        static Defaults d;
        return d;
      }()));
  std::vector<std::string> lines;
  for (size_t at = 0, nl; (nl = out.find('\n', at)) != std::string::npos; at = nl + 1) lines.push_back(out.substr(at, nl - at));
  EXPECT_EQ(lines.size(), DVR::Keys().size());  // a new remote value must show here too
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "EVENT_ENABLED = False"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "EVENT_JIGSAW_PIECE_REQUIREMENT = 15_30_45_60_75_90"), lines.end());
}
