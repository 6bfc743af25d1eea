// `skateline sim --frames N`: runs the game headless from the splash scene for N
// frames of 1/60 s and prints, frame by frame, every state change of the flow
// graphs, the scenes that come and go, and the first level's generation. The
// simulated player accepts the privacy notice when it shows.
//
// `skateline sim --from A --to B [--seed BASE] [--bot skilled|idle|random]
// [--revive watch|decline] [--json]`: plays levels A to B headless from the main
// menu through the main flow graph, the hero driven by a bot through the touch
// input, and prints one line (or JSON object) per level. A failed level is
// reported and the next level number set, as a tester's level jump would.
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
#include "app/ScratchDataDir.h"
#include "engine/flow/FlowGraph.h"
#include "engine/levelgen/LevelGenerator.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/HeadlessRun.h"
#include "game/services/PrivacyConsent.h"

namespace {

struct Options {
  int frames = 0;
  int from = 0;
  int to = 0;
  int seed = 0;
  std::string bot = "skilled";
  std::string revive = "decline";
  bool json = false;
};


int RunFrames(const Options& o) {
  if (o.frames < 1) {
    fmt::print(stderr, "sim: --frames must be 1 or more, not {}\n", o.frames);
    return 2;
  }
  app::ScratchDataDir data;
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("sim", data.Path());
  if (!boot) return app::BootFailure();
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
  if (json) {
    return fmt::format(
        "{{\"level\": {}, \"outcome\": \"{}\", \"deaths\": {}, \"revives\": {}, \"seconds\": {}, \"gems\": {}, "
        "\"multiplier\": {}, \"gemsPaid\": {}}}\n",
        r.level, complete ? "complete" : "failed", nlohmann::json(r.deaths).dump(), r.revives,
        nlohmann::json(std::round(seconds * 100.0) / 100.0).dump(), r.gems,
        nlohmann::json(std::round(r.multiplier * 100.0) / 100.0).dump(), r.gemsPaid);
  }
  std::string deaths;
  for (const std::string& d : r.deaths) deaths += (deaths.empty() ? "" : ", ") + d;
  return fmt::format("level {}: {} deaths {}{} revives {} seconds {:.2f} gems {} multiplier {:.2f} gemsPaid {}\n",
                     r.level, complete ? "complete" : "failed", r.deaths.size(),
                     deaths.empty() ? "" : " (" + deaths + ")", r.revives, seconds, r.gems, r.multiplier, r.gemsPaid);
}

int PlayLevels(const Options& o) {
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
  else {
    fmt::print(stderr, "sim: --bot must be skilled, idle or random, not \"{}\"\n", o.bot);
    return 2;
  }
  if (o.revive != "watch" && o.revive != "decline") {
    fmt::print(stderr, "sim: --revive must be watch or decline, not \"{}\"\n", o.revive);
    return 2;
  }
  app::ScratchDataDir data;
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("sim", data.Path());
  if (!boot) return app::BootFailure();
  Orvn::HeadlessRun run(*boot, {.from = o.from, .to = o.to, .seed = o.seed, .bot = style,
                                .watchRevives = o.revive == "watch"});
  run.onLevel = [&](const Orvn::LevelRunResult& r) {
    fmt::print("{}", Print(r, o.json));
    std::fflush(stdout);
  };
  run.Run();
  if (run.Error().empty()) return app::ExitAfterSaves("sim", 0);
  fmt::print(stderr, "sim: {}\n", run.Error());
  return app::ExitAfterSaves("sim", 1);
}

int Run(const Options& o) {
  if (o.from == 0 && o.to == 0) {
    if (o.frames == 0) {
      fmt::print(stderr, "sim: give --frames N, or --from A --to B to play levels\n");
      return 2;
    }
    return RunFrames(o);
  }
  return PlayLevels(o);
}

app::CommandRegistry::Add reg("sim", [](CLI::App& root) {
  static Options o;
  auto* cmd = root.add_subcommand("sim", "Run the game headless and print what happened");
  cmd->add_option("--frames", o.frames, "Frames of 1/60 s to run (1 or more)");
  cmd->add_option("--from", o.from, "First level to play (1 or more)");
  cmd->add_option("--to", o.to, "Last level to play");
  cmd->add_option("--seed", o.seed, "Base seed of the levels");
  cmd->add_option("--bot", o.bot, "How the bot plays: skilled, idle or random");
  cmd->add_option("--revive", o.revive, "What the player does with a revive offer: watch or decline");
  cmd->add_flag("--json", o.json, "One JSON object per level");
  cmd->callback([] { app::ExitCode() = Run(o); });
});

}  // namespace
