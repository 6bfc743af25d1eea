// Every screen's words come from the term table: the game booted in English and booted in
// the second language shows each screen, pop-up and room as a player opens it, and every
// label that holds a word reads differently in the other language; no label shows a bare
// term key. Names (the game's own, items', opponents') are the same in every language.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UINotification.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/screens/ChestRoomScreen.h"
#include "game/flow/screens/JigsawScreen.h"
#include "game/flow/screens/PrizeLayout.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/flow/screens/ShowPauseMenu.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/LevelEndSim.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/store/StoreScreens.h"

using namespace Orvn;

namespace {

// Label path -> text, for one screen.
using Words = std::map<std::string, std::string>;

// Labels that show names, the same in every language (the game's, the VIP offer's, items',
// opponents'), and the store's own price text.
bool IsName(const std::string& path) {
  static const std::regex names(
      R"((^MainMenu/Title$)|(^VipOffer/Box/Title$)|(Tournament/.*TournamentName\d+$)|(/Name$)|(/ItemName$)|(/Price$))");
  return std::regex_search(path, names);
}

struct ScreenWords : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-words-" + std::to_string(::getpid()));
  std::unique_ptr<GameBootstrap> boot;

  void TearDown() override {
    boot.reset();
    std::filesystem::remove_all(data);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) boot->runtime().Step(1.0f / 60.0f);
  }
  engine::UIRoot& Ui() { return *engine::UIRoot::Main(); }

  static void Collect(const engine::Transform& t, const std::string& path, Words& out) {
    for (engine::Transform* c : t.children()) {
      engine::GameObject& o = c->gameObject();
      if (!o.activeInHierarchy()) continue;
      const std::string here = path.empty() ? o.name() : path + "/" + o.name();
      if (auto* l = o.GetComponent<engine::Label>(); l && !l->text.empty()) out[here] = l->text;
      Collect(*c, here, out);
    }
  }
  Words Labels(engine::GameObject& top) {
    Words w;
    Collect(top.transform(), top.name(), w);
    return w;
  }

  // Boots in `language` and reads every screen's labels.
  std::map<std::string, Words> ReadScreens(const std::string& language) {
    boot.reset();
    std::filesystem::remove_all(data);
    boot = std::make_unique<GameBootstrap>(BootOptions{.dataDir = data, .remoteConfig = "none", .language = language});
    boot->Start();
    std::map<std::string, Words> screens;
    for (int i = 0; i < 240; ++i) {
      Frames(1);
      if (PrivacyConsent::Instance().IsShowing()) {
        if (engine::GameObject* p = Ui().FindObject("PrivacyConsent")) screens["PrivacyConsent"] = Labels(*p);
        PrivacyConsent::Instance().Accept();
      }
    }
    auto panel = [&](const std::string& name, const std::function<void()>& dress = {}) {
      engine::UIElement* e = Ui().FindElement(name);
      if (!e) {
        ADD_FAILURE() << "no screen " << name;
        return;
      }
      Ui().HideAll(true);
      Ui().Show(*e, {.immediate = true});
      if (dress) dress();
      Frames(30);
      screens[name] = Labels(e->gameObject());
    };
    for (const char* name : {"MainMenu", "LevelHud", "Settings", "ReviveOffer", "LevelFailed", "DailyReward", "Shop",
                             "Tournament", "Jigsaw", StoreScreens::kVipOffer})
      panel(name);
    panel("LevelComplete", [] { LevelEndSim::PreviewPanel(); });
    // The rooms open from the menu, as a player opens them.
    for (const auto& [room, button] : {std::pair{"ChestRoom", "ChestRoomButton"}, {"WheelOfFortune", "WheelButton"},
                                       {"OpenGiftOffer", "GiftButton"}}) {
      panel("MainMenu");
      Ui().Press(button);
      Frames(60);
      if (engine::UIElement* e = Ui().FindElement(room)) screens[room] = Labels(e->gameObject());
    }
    Ui().HideAll(true);
    Frames(5);
    auto popUp = [&](const std::string& name, const engine::Prefab& prefab) {
      engine::UINotification& n = Ui().ShowNotification(prefab, {.duration = 0.0f, .queued = false});
      Frames(10);
      screens[name] = Labels(n.gameObject());
      n.Close();
      Frames(30);
    };
    popUp("BuyKeysPopUp", ChestRoomScreen::BuyKeysPopUp());
    popUp("PrizePopUp", PrizeLayout::RewardPopUp("PrizePopUp"));
    popUp("UnlockNotification", JigsawScreen::UnlockNotification());
    panel("LevelHud", [&] {
      Frames(1);
      if (auto* menu = Ui().FindElement("LevelHud")->gameObject().GetComponent<ShowPauseMenu>()) menu->DoShow();
    });
    if (engine::UINotification* n = Ui().OpenNotification()) screens["Pause"] = Labels(n->gameObject());
    return screens;
  }
};

}  // namespace

TEST_F(ScreenWords, TheSecondLanguageChangesEveryWordOnEveryScreen) {
  const auto english = ReadScreens("en");
  const auto spanish = ReadScreens("es");
  const auto& table = engine::Localization::Table();
  const std::regex word("[A-Za-z]{2,}");
  std::set<std::string> screensRead;
  for (const auto& [screen, labels] : english) {
    SCOPED_TRACE(screen);
    auto other = spanish.find(screen);
    ASSERT_NE(other, spanish.end());
    screensRead.insert(screen);
    for (const auto& [path, text] : labels) {
      EXPECT_FALSE(table.HasTerm(text) && table.LanguageIndex("en") >= 0 && text.find('_') != std::string::npos)
          << path << " shows the bare term \"" << text << "\"";
      if (!std::regex_search(text, word) || IsName(path)) continue;
      auto there = other->second.find(path);
      if (there == other->second.end()) continue;  // shown in one language only (a different state)
      EXPECT_NE(there->second, text) << path << " reads \"" << text << "\" in both languages";
    }
  }
  // Among the opponents' names, the player's own row is a word too.
  auto you = [](const Words& board) {
    for (const auto& [path, text] : board)
      if (path.find("TournamentName") != std::string::npos && (text == "You" || text == "Tú")) return text;
    return std::string();
  };
  EXPECT_EQ(you(english.at("Tournament")), "You");
  EXPECT_EQ(you(spanish.at("Tournament")), "Tú");
  // Every screen was read, with words on it.
  for (const char* screen : {"MainMenu", "Settings", "LevelComplete", "Shop", "Tournament", "Jigsaw", "ChestRoom",
                             "WheelOfFortune", "OpenGiftOffer", "BuyKeysPopUp", "Pause", "VipOffer"})
    EXPECT_TRUE(screensRead.count(screen)) << screen;
}
