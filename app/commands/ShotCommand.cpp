// `skateline shot`: renders the game to a PNG without a window or display (SDL's
// offscreen video driver).
//   shot --screen NAME --out FILE.png [--size WxH]   a screen of the UI over the first level
//   shot --level L --at P --out FILE.png [--size WxH] level L played by the skilled bot up to
//                                                      P percent of its path, as the player sees it
//   shot --endless --at SECONDS --out FILE.png         an endless run entered from the tournament
//                                                      panel, that many seconds in (--level: the
//                                                      player's level, 5 by default)
//   --wear KEY (again for more)                       the hero wears these shop items
// A hero that is revived (the ad watched) rides on; a level that fails before P writes no
// picture: the command says how far the hero got and where it died, and exits with 1.
#include <SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Command.h"
#include "app/GameBoot.h"
#include "app/OutputFile.h"
#include "app/ScratchDataDir.h"
#include "engine/ui/UIRoot.h"
#include "front/app/FrontApp.h"
#include "game/flow/screens/ShowPauseMenu.h"
#include "game/meta/milestones/MilestoneVariable.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/HeadlessRun.h"
#include "game/scenes/LevelEndSim.h"
#include "game/services/store/StoreScreens.h"
#include "game/services/PrivacyConsent.h"
#include "game/shop/ShopInventory.h"

namespace {

struct ShotOptions {
  std::string screen;
  int level = 0;
  double at = -1.0;
  std::string out;
  std::string size = "540x960";
  std::vector<std::string> wear;
  std::vector<std::string> console;
  bool endless = false;
  bool levelGiven = false;
};

// An endless run, `at` seconds in. A run that ends first shows nothing.
int RideEndless(Orvn::GameBootstrap& boot, const ShotOptions& o) {
  Orvn::HeadlessRunOptions options{.from = o.level, .to = o.level, .bot = Orvn::BotStyle::Skilled, .watchRevives = true};
  options.endlessSeconds = o.at;
  options.endlessGoHome = false;
  Orvn::HeadlessRun run(boot, options);
  Orvn::LevelRunResult last;
  bool ended = false;
  run.onLevel = [&](const Orvn::LevelRunResult& r) {
    last = r;
    ended = true;
  };
  run.Run();
  if (ended && last.outcome == Orvn::LevelOutcome::Reached) {
    // The strip shows within 100 of the next milestone: say where that is.
    const auto* next = boot.registry().Find<Orvn::MilestoneVariable>("NextMilestone");
    const Orvn::Milestone* m = next ? next->Value() : nullptr;
    fmt::print(stderr, "shot: {:.1f} s into the endless run, {} ridden; next milestone {}\n", last.frames / 60.0,
               last.distance, m ? fmt::format("{} at {}", m->Name(), m->Distance()) : std::string("none"));
    return 0;
  }
  const std::string why = !run.Error().empty() ? run.Error() : ended ? "the hero fell for good" : "the run did not start";
  fmt::print(stderr, "shot: {} before {} s of the endless run; no picture written\n", why, o.at);
  return 1;
}

// Up to the moment asked: level `level` played until the hero reaches `at` percent. A level
// completed first is shown as it ends (the hero at rest short of `at`: there is no later
// moment); a level failed first, or stuck, shows nothing.
int PlayUpTo(Orvn::GameBootstrap& boot, const ShotOptions& o) {
  Orvn::HeadlessRun run(boot, {.from = o.level, .to = o.level, .bot = Orvn::BotStyle::Skilled,
                               .watchRevives = true, .stopAtPercent = o.at});
  Orvn::LevelRunResult last;
  bool ended = false;
  run.onLevel = [&](const Orvn::LevelRunResult& r) {
    last = r;
    ended = true;
  };
  run.Run();
  if (ended && last.outcome == Orvn::LevelOutcome::Reached) return 0;
  if (ended && last.outcome == Orvn::LevelOutcome::Complete) {
    fmt::print(stderr, "shot: level {} was complete with the hero at rest at {:.1f}% of its path, short of {}%; "
               "the picture shows that moment\n", o.level, last.percent, o.at);
    return 0;
  }
  const std::string why = run.Error().empty() ? fmt::format("the hero failed level {}", o.level) : run.Error();
  if (!ended) {
    fmt::print(stderr, "shot: {}; no picture written\n", why);
    return 1;
  }
  fmt::print(stderr, "shot: {}: the hero got to {:.1f}% of its path, not {}% (died {} times, last on {}); no picture written\n",
             why, last.percent, o.at, last.deaths.size(), last.deaths.empty() ? std::string("nothing") : last.deaths.back());
  return 1;
}

int CouldNotWrite(const std::string& out) {
  const std::string why = app::WhyNotWritable(out);
  fmt::print(stderr, "shot: could not write \"{}\"{}\n", out, why.empty() ? "" : ": " + why);
  return 1;
}

int RunShot(const ShotOptions& o) {
  int w = 0, h = 0;
  if (std::sscanf(o.size.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
    fmt::print(stderr, "shot: --size must look like 540x960 (each side 64 to 8192), not \"{}\"\n", o.size);
    return 2;
  }
  if (o.endless) {
    if (!o.screen.empty()) {
      fmt::print(stderr, "shot: --endless shows a run: give --at SECONDS, not --screen\n");
      return 2;
    }
    if (o.levelGiven && o.level < 1) {
      fmt::print(stderr, "shot: --level must be a level of 1 or more, not {}\n", o.level);
      return 2;
    }
    if (!(o.at > 0.0 && o.at <= 3600.0)) {
      fmt::print(stderr, "shot: --at must be the seconds into the endless run, above 0 and at most 3600, not {}\n", o.at);
      return 2;
    }
  }
  const bool level = !o.endless && (o.level != 0 || o.at >= 0.0);
  if (!o.endless && o.screen.empty() == !level) {
    fmt::print(stderr, "shot: say what to render with --screen NAME, or --level L --at P (not both)\n");
    return 2;
  }
  if (level && o.level < 1) {
    fmt::print(stderr, "shot: --level must be a level of 1 or more, not {}\n", o.level);
    return 2;
  }
  if (level && !(o.at >= 0.0 && o.at <= 100.0)) {
    fmt::print(stderr, "shot: --at must be a percent of the level's path, 0 to 100, not {}\n", o.at);
    return 2;
  }
  if (const std::string why = app::WhyNotWritable(o.out); !why.empty()) {
    fmt::print(stderr, "shot: cannot write --out \"{}\": {}\n", o.out, why);
    return 2;
  }
  app::ScratchDataDir data;  // a picture never changes the saved game
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("shot", data);
  if (!boot) return app::BootFailure();
  Orvn::ShopInventory shop;
  for (const std::string& key : o.wear) {
    if (!shop.Find(key)) {
      fmt::print(stderr, "shot: --wear: there is no shop item \"{}\" (`skateline shop list` lists them)\n", key);
      return 2;
    }
    shop.Unlock(key, true);  // in the folder the shot plays in: a scratch one unless --data-dir is given
  }
  std::unique_ptr<front::FrontApp> view = app::OpenOffscreenView("shot", boot->runtime(), w, h);
  if (!view) return 1;
  if (o.endless) {
    ShotOptions endless = o;
    if (!o.levelGiven) endless.level = 5;  // the tournament opens there
    if (const int code = RideEndless(*boot, endless)) return code;
    if (!view->SaveShot(o.out)) return CouldNotWrite(o.out);
    fmt::print("{}\n", o.out);
    return 0;
  }
  if (level) {
    if (const int code = PlayUpTo(*boot, o)) return code;
    if (!view->SaveShot(o.out)) return CouldNotWrite(o.out);
    fmt::print("{}\n", o.out);
    return 0;
  }
  boot->Start();
  // The privacy notice is what a first start shows (a scratch data folder is a first start).
  const bool privacy = o.screen == "PrivacyNotice";
  // Up to the main menu of the first level, as a player would see it.
  for (int frame = 0; frame < 240; ++frame) {
    boot->runtime().Step(1.0f / 60.0f);
    if (!privacy && Orvn::PrivacyConsent::Instance().IsShowing()) Orvn::PrivacyConsent::Instance().Accept();
  }
  engine::UIRoot* ui = engine::UIRoot::Main();
  // The VIP offer that pops over the first menu is closed, as a player would, unless it is the picture.
  if (ui && o.screen != Orvn::StoreScreens::kVipOffer)
    if (engine::UIElement* vip = ui->FindElement(Orvn::StoreScreens::kVipOffer); vip && vip->IsVisible()) {
      ui->Press(Orvn::StoreScreens::kVipCloseButton);
      for (int frame = 0; frame < 10; ++frame) boot->runtime().Step(1.0f / 60.0f);
    }
  if (!privacy) {
    // The prize rooms open from their menu buttons, as a player opens them.
    const std::pair<const char*, const char*> rooms[] = {
        {"ChestRoom", "ChestRoomButton"}, {"WheelOfFortune", "WheelButton"}, {"GiftOffer", "GiftButton"}};
    for (const auto& [room, button] : rooms) {
      if (o.screen != room || !ui) continue;
      ui->HideAll(true);
      if (engine::UIElement* menu = ui->FindElement("MainMenu")) ui->Show(*menu, {.immediate = true});
      boot->runtime().Step(1.0f / 60.0f);
      if (ui->Press(button)) {
        for (int frame = 0; frame < 60; ++frame) boot->runtime().Step(1.0f / 60.0f);
        if (!view->SaveShot(o.out)) return 1;
        fmt::print("{}\n", o.out);
        return 0;
      }
    }
    // The pause screen is the pause notification over the level's HUD.
    const bool pause = o.screen == "Pause";
    engine::UIElement* panel = ui ? ui->FindElement(pause ? std::string("LevelHud") : o.screen) : nullptr;
    if (!panel) {
      fmt::print(stderr, "shot: there is no screen named \"{}\"\n", o.screen);
      return 2;
    }
    ui->HideAll(true);
    ui->Show(*panel, {.immediate = true});
    // The level-complete panel as the first level's end dresses it: its offer and its unlocks.
    if (o.screen == "LevelComplete") Orvn::LevelEndSim::PreviewPanel();
    if (pause) {
      boot->runtime().Step(1.0f / 60.0f);
      if (auto* menu = panel->gameObject().GetComponent<Orvn::ShowPauseMenu>()) menu->DoShow();
    }
  }
  for (int frame = 0; frame < 30; ++frame) boot->runtime().Step(1.0f / 60.0f);
  if (!o.console.empty()) {
    view->OpenConsoleWith(o.console);
    for (int frame = 0; frame < 30; ++frame) boot->runtime().Step(1.0f / 60.0f);
  }
  if (!view->SaveShot(o.out)) return CouldNotWrite(o.out);
  fmt::print("{}\n", o.out);
  return 0;
}

app::CommandRegistry::Add shotCommand("shot", [](CLI::App& root) {
  static ShotOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("shot", "Render a screen or a moment of a level to a PNG, with no window");
  cmd->add_option("--screen", o.screen, "The screen to show: a UI panel (MainMenu, LevelHud, LevelComplete, Settings, ReviveOffer, LevelFailed, DailyReward, Shop), Pause, PrivacyNotice, or a prize room opened from the menu (ChestRoom, WheelOfFortune, GiftOffer)");
  CLI::Option* level = cmd->add_option("--level", o.level, "The level to play with the skilled bot (1 or more)");
  cmd->add_option("--at", o.at, "Where to stop: percent of the level's path, 0 to 100 (with --endless: seconds into the run)");
  cmd->add_flag("--endless", o.endless, "An endless run entered from the tournament panel, --at seconds in");
  cmd->add_option("--out", o.out, "The PNG file to write")->required();
  cmd->add_option("--size", o.size, "Picture size in pixels, WIDTHxHEIGHT");
  cmd->add_option("--wear", o.wear, "A shop item the hero wears (a character or skates), e.g. Skates_Rare_Tiger; again for more. It is unlocked in the data folder the shot plays in (a scratch one unless --data-dir is given)");
#ifndef SKATELINE_SHIPPING
  cmd->add_option("--console", o.console, "With --screen: the debug console open over it, this line run and shown in its log; again for more");
#endif
  cmd->callback([level] {
    o.levelGiven = level->count() > 0;
    app::ExitCode() = RunShot(o);
  });
});

}  // namespace
