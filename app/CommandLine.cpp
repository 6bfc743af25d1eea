#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iostream>
#include <optional>

#include <fmt/format.h>

#include "app/CommandLine.h"

#include "app/Command.h"
#include "app/GameBoot.h"
#include "engine/core/Log.h"
#include "engine/time/WallClock.h"
#include "game/core/ClockText.h"

namespace app {

GlobalOptions& Globals() {
  static GlobalOptions g;
  return g;
}

std::vector<std::pair<std::string, CommandSetup>>& CommandRegistry::All() {
  static std::vector<std::pair<std::string, CommandSetup>> all;
  return all;
}

int& ExitCode() {
  static int code = 0;
  return code;
}

bool& CheckOnly() {
  static bool only = false;
  return only;
}

namespace {

struct BadClock {};

// The game clock for the command about to run. The window plays on the system's clock
// (shifted to --now when given); every other command is headless and pins the clock at
// --now, or at the system's time as it starts, so it advances with game frames only and
// a run repeats exactly.
void SetUpClock(const CLI::App& root) {
  const std::string& text = Globals().now;
  std::optional<int64_t> now;
  if (!text.empty() && !(now = Orvn::ParseClockInstant(text))) {
    fmt::print(stderr,
               "skateline: --now (or SKATELINE_NOW) must be a local date and time like 2027-02-14T19:59:00, "
               "not \"{}\"\n",
               text);
    throw BadClock{};
  }
  const auto commands = root.get_subcommands();
  const bool window = !commands.empty() && commands.front()->get_name() == "play";
  if (window) {
    if (now) engine::WallClock::Set(*now);
  } else {
    if (!now) {
      // This whole second, written down: worker processes (sim --jobs, record, report) start
      // their clocks at the very instant this process does.
      const std::time_t second = static_cast<std::time_t>(engine::WallClock::SystemUnixMicros() / 1000000);
      std::tm utc{};
      gmtime_r(&second, &utc);
      Globals().now = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
      now = Orvn::ParseClockInstant(Globals().now);
    }
    engine::WallClock::StartAt(*now);
  }
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args) {
  CLI::App root{"Skateline: an arcade runner on roller skates.", "skateline"};
  root.set_version_flag("--version", std::string("skateline ") + SKATELINE_VERSION);
  root.require_subcommand(1);
  // The common options may come after the command too (skateline script F --data-dir D).
  root.fallthrough();
  auto& g = Globals();
  if (const char* d = std::getenv("SKATELINE_DATA_DIR")) g.dataDir = d;
  if (const char* r = std::getenv("SKATELINE_REMOTE_CONFIG")) g.remoteConfig = r;
  if (const char* n = std::getenv("SKATELINE_NOW")) g.now = n;
  root.add_option("--data-dir", g.dataDir, "Folder of the saved game (default: $XDG_DATA_HOME/skateline)");
  root.add_option("--remote-config", g.remoteConfig,
                  "JSON file of remote tuning values, or 'none' for the built-in defaults");
  root.add_option("--content", g.contentDir, "Folder of the game's content files");
  root.add_option("--language", g.language,
                  "Language of the screens, by name or code (English/en, Spanish/es); "
                  "default: the one chosen on the settings screen");
  root.add_option("--now", g.now,
                  "Start the game clock at this local time, e.g. 2027-02-14T19:59:00 (default: now); "
                  "headless commands then advance it with game time only");
  root.parse_complete_callback([&root] { SetUpClock(root); });
  root.add_option("--ads", g.ads,
                  "What every advertisement does: watch (to the end), close (at once, no reward), fail (to show), "
                  "none (no ad to offer) or late (watched, the reward reported after the close); "
                  "default: the player decides, and sim follows --revive")
      ->check(CLI::IsMember({"watch", "close", "fail", "none", "late"}));
  // Debug lines are for developers: off unless asked for.
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  root.add_flag_callback("--verbose", [] { engine::Log::SetMinimumLevel(engine::LogLevel::Debug); },
                         "Also print the game's debug log lines");
  root.add_option("--store", g.store,
                  "What every store request (start-up, purchase, restore) does: ok, fail, cancel (the player backs "
                  "out), late (granted, but answered after the game stopped waiting) or offline; default: ok, and "
                  "sim buys no-ads only when this is given")
      ->check(CLI::IsMember({"ok", "fail", "cancel", "late", "offline"}));
  root.add_option("--review", g.review,
                  "What the player answers a rating pop-up: accept, decline, never or none (the pop-up never shows); "
                  "default: the player answers on the pop-up, and sim declines")
      ->check(CLI::IsMember({"accept", "decline", "never", "none"}));

  auto commands = CommandRegistry::All();
  std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [name, setup] : commands) setup(root);

  try {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    root.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // --help and --version end well; every other refusal of the command line is bad input.
    const int code = root.exit(e);
    return code == 0 ? 0 : kExitBadInput;
  } catch (const BadClock&) {
    return kExitBadInput;  // said already
  } catch (const CheckedOnly&) {
    throw;  // the arguments held; the caller asked for no more
  } catch (...) {
    // Content read after start-up (a level, a screen) that turns out broken ends the same way.
    const auto parsed = root.get_subcommands();
    const std::string command = parsed.empty() ? "skateline" : parsed.front()->get_name();
    if (PrintContentError(command.c_str())) return kExitBadInput;
    // Anything else is a fault of ours: said in one line rather than an abort.
    try {
      throw;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", command.c_str(), e.what());
    }
    return kExitFailure;
  }
  return ExitCode();
}

}  // namespace app
