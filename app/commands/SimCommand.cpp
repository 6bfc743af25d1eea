// `skateline sim --frames N`: runs the game headless from the splash scene for N
// frames of 1/60 s and prints, frame by frame, every state change of the flow
// graphs, the scenes that come and go, and the first level's generation. The
// simulated player accepts the privacy notice when it shows.
//
// `skateline sim --from A --to B [--seed BASE] [--bot skilled|idle|random]
// [--revive watch|decline] [--json] [--jobs N] [--shard K/N] [--progress auto|always|never]`:
// plays levels A to B headless from the main menu through the main flow graph, the hero
// driven by a bot through the touch input, and prints one line (or JSON object) per level.
// A failed level is reported and the next level number set, as a tester's level jump would.
// Nothing is drawn, so the presentation-only systems are off (--presentation runs them, to
// see that the rows stay the same).
//
// `skateline sim --endless --seconds N [--level L]`: one endless run entered from the
// tournament panel for N seconds of play (then the player goes home from the pause screen),
// printing the distance, segments ridden, deaths, revives and the tournament score after it.
//
// Each level plays the same whatever was played before it, so the levels can be shared out:
// --jobs N plays them in N worker processes (default: the machine's cores) and prints the
// rows in level order, the same bytes as one process; --shard K/N plays only the levels that
// fall to shard K of N (A+K-1, A+K-1+N, ...), for a cluster's batch scheduler; the JSON lines
// of the shards concatenate.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <vector>
#include <set>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Command.h"
#include "app/GameBoot.h"
#include "app/LevelSelection.h"
#include "app/ProgressBar.h"
#include "app/ScratchDataDir.h"
#include "app/SimRow.h"
#include "app/SimWorkers.h"
#include "engine/core/Log.h"
#include "engine/flow/FlowGraph.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/scene/Presentation.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/HeadlessRun.h"
#include "game/services/PrivacyConsent.h"

namespace {

struct SimOptions {
  int frames = 0;
  int from = 0;
  int to = 0;
  int seed = 0;
  std::string bot = "skilled";
  std::string revive = "decline";
  bool json = false;
  int jobs = 0;  // 0: not given (the machine's cores)
  bool jobsGiven = false;
  std::string shard;  // "K/N"; empty: every level
  std::string progress = "auto";
  bool presentation = false;
  bool endless = false;
  double seconds = 0.0;
  int level = 5;
};


int RunFrames(const SimOptions& o) {
  if (o.frames < 1) {
    fmt::print(stderr, "sim: --frames must be 1 or more, not {}\n", o.frames);
    return 2;
  }
  app::ScratchDataDir data;
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("sim", data);
  if (!boot) return app::BootFailure();
  engine::Presentation::SetOn(o.presentation);
  int64_t frame = 0;
  auto previous = engine::flow::FlowGraph::SetGlobalStateListener(
      [&frame](const engine::flow::FlowGraph& graph, const std::string& from, const std::string& to) {
        fmt::print("frame {}: {}: {} -> {}\n", frame, graph.Name(), from.empty() ? "(start)" : from,
                   to.empty() ? "(stopped)" : to);
      });
  boot->Start();
  std::set<std::string> scenes;
  bool generatorReady = false;
  for (frame = 1; frame <= o.frames; ++frame) {
    boot->runtime().Step(1.0f / 60.0f);
    // Nobody sits at a headless run: the simulated player accepts the consent notice.
    if (Orvn::PrivacyConsent::Instance().IsShowing()) {
      Orvn::PrivacyConsent::Instance().Accept();
      fmt::print("frame {}: privacy consent accepted\n", frame);
    }
    std::set<std::string> now;
    for (auto& s : boot->runtime().scenes()) now.insert(s->name());
    for (auto& s : now)
      if (!scenes.count(s)) fmt::print("frame {}: scene {} loaded\n", frame, s);
    for (auto& s : scenes)
      if (!now.count(s)) fmt::print("frame {}: scene {} unloaded\n", frame, s);
    scenes = std::move(now);
    engine::LevelGenerator* generator = engine::LevelGenerator::Current();
    if (generator && generator->isReady() != generatorReady) {
      generatorReady = generator->isReady();
      fmt::print("frame {}: level {} ({} segments)\n", frame, generatorReady ? "ready" : "generating",
                 generator->segments().size());
    }
  }
  engine::flow::FlowGraph::SetGlobalStateListener(previous);
  fmt::print("{} frames run\n", o.frames);
  return app::ExitAfterSaves("sim", 0);
}

std::string Print(const Orvn::LevelRunResult& r, bool json) {
  const double seconds = r.frames / 60.0;
  const bool complete = r.outcome == Orvn::LevelOutcome::Complete;
  if (json) return app::SimRowJson(r) + "\n";
  std::string deaths;
  for (const std::string& d : r.deaths) deaths += (deaths.empty() ? "" : ", ") + d;
  return fmt::format("level {}: {} deaths {}{} revives {} seconds {:.2f} gems {} multiplier {:.2f} gemsPaid {}\n",
                     r.level, complete ? "complete" : "failed", r.deaths.size(),
                     deaths.empty() ? "" : " (" + deaths + ")", r.revives, seconds, r.gems, r.multiplier, r.gemsPaid);
}

// Shard "K/N" into k and n; false when it is not of that form with 1 <= K <= N.
bool ParseShard(const std::string& text, int& k, int& n) {
  int used = 0;
  if (std::sscanf(text.c_str(), "%d/%d%n", &k, &n, &used) != 2 || used != static_cast<int>(text.size())) return false;
  return n >= 1 && k >= 1 && k <= n;
}

// Plays the selection here, in this process.
int PlaySimHere(const SimOptions& o, const Orvn::HeadlessRunOptions& options, app::ProgressBar& bar) {
  app::ScratchDataDir data;
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("sim", data);
  if (!boot) return app::BootFailure();
  Orvn::HeadlessRun run(*boot, options);
  run.onLevel = [&](const Orvn::LevelRunResult& r) {
    fmt::print("{}", Print(r, o.json));
    std::fflush(stdout);
    bar.Advance();
  };
  bar.TakeLog();  // the game's log lines go above the bar, not through it
  run.Run();
  const auto say = [&bar](const std::string& line) { bar.Print(line); };
  if (run.Error().empty()) return app::ExitAfterSaves("sim", 0, say);
  bar.Print(fmt::format("sim: {}", run.Error()));
  return app::ExitAfterSaves("sim", 1, say);
}

// One endless run, entered as a player enters it: the tournament panel's Play. The score is
// the player's tournament best once the run is over (the game's own update of it).
int PlayEndless(const SimOptions& o, Orvn::BotStyle style) {
  if (!(o.seconds > 0.0 && o.seconds <= 24 * 3600.0)) {
    fmt::print(stderr, "sim: --seconds must be above 0 and at most a day (86400), not {}\n", o.seconds);
    return 2;
  }
  if (o.level < 1 || o.level > 1000000) {
    fmt::print(stderr, "sim: --level must be a level from 1 to 1000000, not {}\n", o.level);
    return 2;
  }
  if (o.jobsGiven || !o.shard.empty() || o.from != 0 || o.to != 0) {
    fmt::print(stderr, "sim: --endless plays one run: give --level and --seconds, not --from, --to, --jobs or --shard\n");
    return 2;
  }
  app::ScratchDataDir data;
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("sim", data);
  if (!boot) return app::BootFailure();
  Orvn::HeadlessRunOptions options{.from = o.level, .to = o.level, .seed = o.seed, .bot = style,
                                   .watchRevives = o.revive == "watch", .presentation = o.presentation};
  options.endlessSeconds = o.seconds;
  Orvn::HeadlessRun run(*boot, options);
  Orvn::LevelRunResult result;
  bool ended = false;
  run.onLevel = [&](const Orvn::LevelRunResult& r) {
    result = r;
    ended = true;
  };
  run.Run();
  if (!run.Error().empty() || !ended) {
    fmt::print(stderr, "sim: {}\n", run.Error().empty() ? "the endless run did not start" : run.Error());
    return app::ExitAfterSaves("sim", 1);
  }
  auto* best = boot->registry().Find<Orvn::IntVariable>("TournamentHighScore");
  const int score = best ? best->Value() : 0;
  const double seconds = result.frames / 60.0;
  const char* outcome = result.outcome == Orvn::LevelOutcome::Reached ? "rode" : "fell";
  if (o.json) {
    fmt::print("{{\"level\": {}, \"outcome\": \"{}\", \"seconds\": {}, \"distance\": {}, \"segments\": {}, "
               "\"deaths\": {}, \"revives\": {}, \"gems\": {}, \"gemsPaid\": {}, \"score\": {}}}\n",
               result.level, outcome, nlohmann::json(std::round(seconds * 100.0) / 100.0).dump(), result.distance,
               result.segmentsRidden, nlohmann::json(result.deaths).dump(), result.revives, result.gems,
               result.gemsPaid, score);
  } else {
    std::string deaths;
    for (const std::string& d : result.deaths) deaths += (deaths.empty() ? "" : ", ") + d;
    fmt::print(
        "endless (level {}): {} seconds {:.2f} distance {} segments {} deaths {}{} revives {} gems {} paid {} score {}\n",
        result.level, outcome, seconds, result.distance, result.segmentsRidden, result.deaths.size(),
        deaths.empty() ? "" : " (" + deaths + ")", result.revives, result.gems, result.gemsPaid, score);
  }
  return app::ExitAfterSaves("sim", 0);
}

Orvn::BotStyle StyleOf(const std::string& bot, bool& ok) {
  ok = true;
  if (bot == "skilled") return Orvn::BotStyle::Skilled;
  if (bot == "idle") return Orvn::BotStyle::Idle;
  if (bot == "random") return Orvn::BotStyle::Random;
  if (bot == "novice") return Orvn::BotStyle::Novice;
  ok = false;
  return Orvn::BotStyle::Skilled;
}

int PlaySimLevels(const SimOptions& o) {
  // The highest level the game counts to (its CurrentLevel variable stops there); past it the
  // level number would overflow.
  constexpr int kLastLevel = 1000000;
  if (o.from < 1 || o.from > kLastLevel) {
    fmt::print(stderr, "sim: --from must be a level from 1 to {}, not {}\n", kLastLevel, o.from);
    return 2;
  }
  if (o.to > kLastLevel) {
    fmt::print(stderr, "sim: --to must be a level from 1 to {}, not {}\n", kLastLevel, o.to);
    return 2;
  }
  if (o.to < o.from) {
    fmt::print(stderr, "sim: --to ({}) must not be less than --from ({})\n", o.to, o.from);
    return 2;
  }
  Orvn::BotStyle style;
  if (o.bot == "skilled") style = Orvn::BotStyle::Skilled;
  else if (o.bot == "idle") style = Orvn::BotStyle::Idle;
  else if (o.bot == "random") style = Orvn::BotStyle::Random;
  else if (o.bot == "novice") style = Orvn::BotStyle::Novice;
  else {
    fmt::print(stderr, "sim: --bot must be skilled, novice, idle or random, not \"{}\"\n", o.bot);
    return 2;
  }
  if (o.revive != "watch" && o.revive != "decline") {
    fmt::print(stderr, "sim: --revive must be watch or decline, not \"{}\"\n", o.revive);
    return 2;
  }
  app::LevelSelection levels{o.from, o.to, 1};
  if (!o.shard.empty()) {
    int k = 0, n = 0;
    if (!ParseShard(o.shard, k, n)) {
      fmt::print(stderr, "sim: --shard must be K/N with 1 <= K <= N (like 2/8), not \"{}\"\n", o.shard);
      return 2;
    }
    levels = levels.Shard(k, n);
  }
  app::ProgressBar::When when;
  if (o.progress == "auto") when = app::ProgressBar::When::Auto;
  else if (o.progress == "always") when = app::ProgressBar::When::Always;
  else if (o.progress == "never") when = app::ProgressBar::When::Never;
  else {
    fmt::print(stderr, "sim: --progress must be auto, always or never, not \"{}\"\n", o.progress);
    return 2;
  }
  if (o.jobsGiven && o.jobs < 1) {
    fmt::print(stderr, "sim: --jobs must be 1 or more, not {}\n", o.jobs);
    return 2;
  }
  // A saved game asked for with --data-dir is one player's: its levels play one after the
  // other, in one process.
  const bool savedGame = !app::Globals().dataDir.empty();
  if (savedGame && o.jobsGiven && o.jobs > 1) {
    fmt::print(stderr, "sim: --jobs {} needs the scratch data folder; with --data-dir the levels play in that "
                       "one saved game, in one process (--jobs 1)\n", o.jobs);
    return 2;
  }
  const long count = levels.Count();
  const int jobs = static_cast<int>(std::min<long>(savedGame ? 1 : o.jobsGiven ? o.jobs : app::UsableCores(),
                                                   std::max(count, 1L)));
  app::ProgressBar bar(count, when);
  if (count == 0) return 0;  // a shard with no level of the range
  app::WorkBegins();
  if (jobs == 1)
    return PlaySimHere(o, {.from = levels.first, .to = levels.last, .step = levels.step, .seed = o.seed, .bot = style,
                        .watchRevives = o.revive == "watch", .presentation = o.presentation,
                        .buyNoAds = !app::Globals().store.empty()},
                    bar);
  std::vector<std::string> args{"--seed", std::to_string(o.seed), "--bot", o.bot, "--revive", o.revive};
  if (o.json) args.push_back("--json");
  if (o.presentation) args.push_back("--presentation");
  app::SimWorkers workers(levels, jobs, std::move(args));
  workers.onRow = [&](std::string_view row) {
    std::fwrite(row.data(), 1, row.size(), stdout);
    std::fflush(stdout);
    bar.Advance();
  };
  if (bar.IsOn()) workers.onError = [&bar](std::string_view line) { bar.Print(line); };
  return workers.Run();
}

int RunSim(const SimOptions& o) {
  if (o.endless) {
    bool ok = false;
    const Orvn::BotStyle style = StyleOf(o.bot, ok);
    if (!ok) {
      fmt::print(stderr, "sim: --bot must be skilled, novice, idle or random, not \"{}\"\n", o.bot);
      return 2;
    }
    if (o.revive != "watch" && o.revive != "decline") {
      fmt::print(stderr, "sim: --revive must be watch or decline, not \"{}\"\n", o.revive);
      return 2;
    }
    return PlayEndless(o, style);
  }
  if (o.seconds != 0.0) {
    fmt::print(stderr, "sim: --seconds is the length of an endless run: give it with --endless\n");
    return 2;
  }
  if (o.from == 0 && o.to == 0) {
    if (o.frames == 0) {
      fmt::print(stderr, "sim: give --frames N, or --from A --to B to play levels\n");
      return 2;
    }
    if (o.jobsGiven || !o.shard.empty()) {
      fmt::print(stderr, "sim: --jobs and --shard share out levels: give them with --from A --to B, not --frames\n");
      return 2;
    }
    return RunFrames(o);
  }
  return PlaySimLevels(o);
}

app::CommandRegistry::Add simCommand("sim", [](CLI::App& root) {
  static SimOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("sim", "Run the game headless and print what happened");
  cmd->add_option("--frames", o.frames, "Frames of 1/60 s to run (1 or more)");
  cmd->add_option("--from", o.from, "First level to play (1 or more)");
  cmd->add_option("--to", o.to, "Last level to play");
  cmd->add_option("--seed", o.seed, "Base seed of the levels");
  cmd->add_option("--bot", o.bot, "How the bot plays: skilled, novice (a new player, 0.3 s late), idle or random");
  cmd->add_option("--revive", o.revive, "What the player does with a revive offer: watch or decline");
  cmd->add_flag("--json", o.json, "One JSON object per level");
  cmd->add_flag("--endless", o.endless, "Play one endless run from the tournament panel (with --seconds)");
  cmd->add_option("--seconds", o.seconds, "Seconds of play of the endless run");
  cmd->add_option("--level", o.level, "The player's level for the endless run (5: the tournament opens there)");
  CLI::Option* jobs = cmd->add_option("--jobs", o.jobs, "Worker processes to play the levels in (default: the machine's cores)");
  cmd->add_option("--shard", o.shard, "Play only the levels of shard K of N (K/N): A+K-1, A+K-1+N, ...");
  cmd->add_flag("--presentation", o.presentation,
                "Run the presentation-only systems too, as play does (the same rows, only slower)");
  cmd->add_option("--progress", o.progress, "A progress bar on stderr: auto (when it is a terminal), always or never");
  cmd->callback([jobs] {
    o.jobsGiven = jobs->count() > 0;
    app::ExitCode() = RunSim(o);
  });
});

}  // namespace
