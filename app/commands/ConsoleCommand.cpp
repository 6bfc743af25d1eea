// `skateline console --run "SetLevel 12" --run "SetEmeralds 300" ...`: starts the game
// headless, waits for the main menu, and runs each line through the debug console as a
// tester would type it, printing each line and what it answered. The first line the
// console refuses (an unknown command, a wrong argument, a value the command will not
// take) stops the run with exit code 2; a command that breaks, with 1. Without --data-dir
// the game plays in a scratch folder; with it, what the commands change is saved there.
// A shipped build has no console, and no such command.
#ifndef SKATELINE_SHIPPING

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Command.h"
#include "app/GameBoot.h"
#include "app/ScratchDataDir.h"
#include "engine/debug/DebugConsole.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/scene/GameObject.h"
#include "game/flow/GameController.h"
#include "game/services/PrivacyConsent.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Start-up and a level load each settle well within this; a flow that does not is said.
constexpr int kMaxSettleFrames = 60 * 60;

struct ConsoleOptions {
  std::vector<std::string> lines;
};

std::string MainState() {
  Orvn::GameController* game = Orvn::GameController::Instance();
  auto* owner = game ? game->gameObject().GetComponent<engine::flow::FlowGraphOwner>() : nullptr;
  return owner && owner->graph() ? owner->graph()->CurrentStateName() : std::string();
}

// The menu, or a panel over it that waits for the player.
bool AtRest() {
  const std::string state = MainState();
  return state == "Main Menu" || state == "Daily Reward" || state == "Shop" || state == "VIP Offer" ||
         state == "Jigsaw";
}

bool Settle(Orvn::GameBootstrap& boot) {
  for (int i = 0; i < kMaxSettleFrames; ++i) {
    if (AtRest()) return true;
    // A tester's run answers the consent notice as sim does.
    if (Orvn::PrivacyConsent::Instance().IsShowing()) Orvn::PrivacyConsent::Instance().Accept();
    boot.runtime().Step(kFrameSeconds);
  }
  return AtRest();
}

int RunConsole(const ConsoleOptions& o) {
  app::ScratchDataDir data;
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("console", data);
  if (!boot) return app::BootFailure();
  boot->Start();
  if (!Settle(*boot)) {
    fmt::print(stderr, "console: the game did not reach its menu (the main flow is in \"{}\")\n", MainState());
    return app::kExitFailure;
  }
  auto& console = engine::DebugConsole::Instance();
  for (const std::string& line : o.lines) {
    fmt::print("> {}\n", line);
    const engine::CommandResult r = console.Run(line);
    if (!r.ok) {
      std::fflush(stdout);
      fmt::print(stderr, "console: {}\n", r.message);
      return r.refused ? app::kExitBadInput : app::kExitFailure;
    }
    if (!r.message.empty()) fmt::print("{}{}", r.message, r.message.back() == '\n' ? "" : "\n");
    // What a command starts (a level load, a screen) settles before the next line.
    boot->runtime().Step(kFrameSeconds);
    if (!Settle(*boot)) {
      fmt::print(stderr, "console: after \"{}\" the game did not come back to its menu (the main flow is in \"{}\")\n",
                 line, MainState());
      return app::kExitFailure;
    }
  }
  std::fflush(stdout);
  return 0;
}

app::CommandRegistry::Add consoleCommand("console", [](CLI::App& root) {
  static ConsoleOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("console", "Run debug console commands in the game, headless (help lists them)");
  cmd->add_option("--run", o.lines, "A command line, as typed into the console; again for more, run in order")
      ->required();
  cmd->callback([] { app::ExitCode() = app::ExitAfterSaves("console", RunConsole(o)); });
});

}  // namespace

#endif  // SKATELINE_SHIPPING
