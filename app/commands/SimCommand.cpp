// `skateline sim --frames N`: runs the game headless from the splash scene for N
// frames of 1/60 s and prints, frame by frame, every state change of the flow
// graphs, the scenes that come and go, and the first level's generation. The
// simulated player accepts the privacy notice when it shows.
#include <cstdio>
#include <set>
#include <string>

#include <fmt/format.h>

#include "app/Command.h"
#include "engine/assets/ContentError.h"
#include "engine/flow/FlowGraph.h"
#include "engine/flow/FlowGraphError.h"
#include "engine/levelgen/LevelGenerator.h"
#include "game/scenes/GameBootstrap.h"
#include "game/services/PrivacyConsent.h"

namespace {

struct Options {
  int frames = 0;
};

int Run(const Options& o) {
  if (o.frames < 1) {
    fmt::print(stderr, "sim: --frames must be 1 or more, not {}\n", o.frames);
    return 2;
  }
  const auto& g = app::Globals();
  std::unique_ptr<Orvn::GameBootstrap> boot;
  try {
    boot = std::make_unique<Orvn::GameBootstrap>(Orvn::BootOptions{g.contentDir, g.dataDir, g.remoteConfig});
  } catch (const engine::flow::FlowGraphError& e) {
    fmt::print(stderr, "sim: {}\n", e.what());
    return 1;
  } catch (const engine::ContentError& e) {
    fmt::print(stderr, "sim: {}\n", e.what());
    return 1;
  }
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
  return 0;
}

app::CommandRegistry::Add reg("sim", [](CLI::App& root) {
  static Options o;
  auto* cmd = root.add_subcommand("sim", "Run the game headless from the splash scene and print what happened");
  cmd->add_option("--frames", o.frames, "Frames of 1/60 s to run (1 or more)")->required();
  cmd->callback([] { app::ExitCode() = Run(o); });
});

}  // namespace
