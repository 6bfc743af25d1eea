/*
 * Binds the shared play options to a command and turns what was typed into the values a run needs.
 * Add comes first and ties each option to a field, the command line is then parsed into those
 * fields, and Check reads them last. Check stops at the first wrong option with a message on
 * stderr, so its output arguments may be partly filled when it returns false and should be used
 * only after true.
 */
#pragma once
// The options of the commands that play levels headless (record, report), read the way
// sim reads them: which levels, the bot, the revive answer, the workers and the bar.
#include <cstdio>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Command.h"
#include "app/LevelSelection.h"
#include "app/ProgressBar.h"
#include "app/SimWorkers.h"
#include "game/hero/bot/HeroBot.h"

namespace app {

struct PlayOptions {
  // Zero lies outside the range Check accepts, so leaving out --from or --to is refused rather
  // than given a default.
  int from = 0;
  int to = 0;
  int seed = 0;
  std::string bot = "skilled";
  std::string revive = "decline";
  int jobs = 0;
  // Belongs to the CLI::App and stays null until Add has run.
  CLI::Option* jobsOption = nullptr;
  std::string shard;
  std::string progress = "auto";

  // CLI11 keeps references to these fields, so this object must stay in place until the command
  // line is parsed.
  void Add(CLI::App& cmd, bool withShard) {
    cmd.add_option("--from", from, "First level to play (1 or more)");
    cmd.add_option("--to", to, "Last level to play");
    cmd.add_option("--seed", seed, "Base seed of the levels");
    cmd.add_option("--bot", bot, "How the bot plays: skilled, novice, idle or random");
    cmd.add_option("--revive", revive, "What the player does with a revive offer: watch or decline");
    jobsOption = cmd.add_option("--jobs", jobs, "Worker processes to play the levels in (default: the machine's cores)");
    if (withShard) cmd.add_option("--shard", shard, "Play only the levels of shard K of N (K/N): A+K-1, A+K-1+N, ...");
    cmd.add_option("--progress", progress, "A progress bar on stderr: auto (when it is a terminal), always or never");
  }
  // Tells a typed value from the default: an explicit --jobs 0 is refused, while no --jobs means
  // one worker per usable core.
  bool JobsGiven() const { return jobsOption && jobsOption->count() > 0; }

  // Checks every option; the message names the one that is wrong.
  bool Check(const char* command, LevelSelection& levels, Orvn::BotStyle& style, ProgressBar::When& when,
             int& workers) const {
    constexpr int kLastLevel = 1000000;
    auto no = [command](const std::string& why) {
      fmt::print(stderr, "{}: {}\n", command, why);
      return false;
    };
    if (from < 1 || from > kLastLevel) return no(fmt::format("--from must be a level from 1 to {}, not {}", kLastLevel, from));
    if (to < 1 || to > kLastLevel) return no(fmt::format("--to must be a level from 1 to {}, not {}", kLastLevel, to));
    if (to < from) return no(fmt::format("--to ({}) must not be less than --from ({})", to, from));
    if (bot == "skilled") style = Orvn::BotStyle::Skilled;
    else if (bot == "idle") style = Orvn::BotStyle::Idle;
    else if (bot == "random") style = Orvn::BotStyle::Random;
    else if (bot == "novice") style = Orvn::BotStyle::Novice;
    else return no(fmt::format("--bot must be skilled, novice, idle or random, not \"{}\"", bot));
    if (revive != "watch" && revive != "decline") return no(fmt::format("--revive must be watch or decline, not \"{}\"", revive));
    levels = {from, to, 1};
    if (!shard.empty()) {
      int k = 0, n = 0, used = 0;
      // %n stores how many characters were read and is not counted in the result, so trailing text
      // is caught: "2/8x" gives two numbers but used is 3 of 4.
      if (std::sscanf(shard.c_str(), "%d/%d%n", &k, &n, &used) != 2 || used != static_cast<int>(shard.size()) || n < 1 ||
          k < 1 || k > n)
        return no(fmt::format("--shard must be K/N with 1 <= K <= N (like 2/8), not \"{}\"", shard));
      // Levels 1 to 10 with 2/4 become 2, 6 and 10. A shard past the end, such as 5/8 of levels 1
      // to 3, is accepted and holds no levels.
      levels = levels.Shard(k, n);
    }
    if (progress == "auto") when = ProgressBar::When::Auto;
    else if (progress == "always") when = ProgressBar::When::Always;
    else if (progress == "never") when = ProgressBar::When::Never;
    else return no(fmt::format("--progress must be auto, always or never, not \"{}\"", progress));
    if (JobsGiven() && jobs < 1) return no(fmt::format("--jobs must be 1 or more, not {}", jobs));
    const bool savedGame = !Globals().dataDir.empty();
    if (savedGame && JobsGiven() && jobs > 1)
      return no(fmt::format("--jobs {} needs the scratch data folder; with --data-dir the levels play in that one "
                            "saved game, in one process (--jobs 1)", jobs));
    // There are no more workers than levels, so 3 levels on 8 cores get 3; the floor of 1 keeps
    // one worker for an empty shard.
    workers = static_cast<int>(std::min<long>(savedGame ? 1 : JobsGiven() ? jobs : UsableCores(),
                                              std::max(levels.Count(), 1L)));
    return true;
  }
};

}  // namespace app
