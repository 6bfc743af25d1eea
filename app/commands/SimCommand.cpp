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
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>
#include <set>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Command.h"
#include "engine/assets/ContentError.h"
#include "engine/flow/FlowGraph.h"
#include "engine/flow/FlowGraphError.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/ui/UIRoot.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/scenes/GameBootstrap.h"
#include "game/flow/GameController.h"
#include "game/hero/bot/HeroBot.h"
#include "game/hero/core/CharacterCore.h"
#include "game/hero/motor/CharacterMotor.h"
#include "game/scenes/MainLevelPorts.h"
#include "game/services/PrivacyConsent.h"
#include "game/services/ads/Corvelkit.h"

namespace {

// The main scene's level ports, once the main scene is built.
Orvn::MainLevelPorts* FindPorts(Orvn::GameBootstrap& boot) {
  for (auto& scene : boot.runtime().scenes())
    if (auto* ports = scene->FindObjectOfType<Orvn::MainLevelPorts>()) return ports;
  return nullptr;
}

// Puts the bot on the hero; the hero's core, or none without a hero.
Orvn::CharacterCore* AttachBot(Orvn::MainLevelPorts& ports, Orvn::BotStyle style, uint32_t seed) {
  auto* controller = Orvn::GameController::Instance();
  engine::GameObject* hero = controller ? controller->PlayerCharacter() : nullptr;
  if (!hero || !ports.Templates()) return nullptr;
  auto& bot = hero->AddComponent<Orvn::HeroBot>();
  bot.style = style;
  bot.seed = seed;
  bot.controller = engine::Ref<Orvn::SkatesController>(hero->GetComponent<Orvn::SkatesController>());
  bot.motor = engine::Ref<Orvn::CharacterMotor>(hero->GetComponent<Orvn::CharacterMotor>());
  bot.projector = engine::Ref<engine::SegmentProjector>(hero->GetComponent<engine::SegmentProjector>());
  if (engine::GameObject* camera = hero->scene().Find("TouchInputCamera", true))
    bot.inputCamera = engine::Ref<engine::Camera>(camera->GetComponent<engine::Camera>());
  bot.library = &ports.Templates()->Library();
  return hero->GetComponent<Orvn::CharacterCore>();
}

struct Options {
  int frames = 0;
  int from = 0;
  int to = 0;
  int seed = 0;
  std::string bot = "skilled";
  std::string revive = "decline";
  bool json = false;
};

std::unique_ptr<Orvn::GameBootstrap> Boot(const char* what) {
  const auto& g = app::Globals();
  try {
    return std::make_unique<Orvn::GameBootstrap>(Orvn::BootOptions{g.contentDir, g.dataDir, g.remoteConfig});
  } catch (const engine::flow::FlowGraphError& e) {
    fmt::print(stderr, "{}: {}\n", what, e.what());
  } catch (const engine::ContentError& e) {
    fmt::print(stderr, "{}: {}\n", what, e.what());
  }
  return nullptr;
}

int RunFrames(const Options& o) {
  if (o.frames < 1) {
    fmt::print(stderr, "sim: --frames must be 1 or more, not {}\n", o.frames);
    return 2;
  }
  std::unique_ptr<Orvn::GameBootstrap> boot = Boot("sim");
  if (!boot) return 1;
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

// What happened in one played level.
struct LevelResult {
  int level = 0;
  bool complete = false;
  std::vector<std::string> deaths;
  int revives = 0;
  int frames = 0;
  long gems = 0;
  float multiplier = 1.0f;
  long gemsPaid = 0;
};

std::string Print(const LevelResult& r, bool json) {
  const double seconds = r.frames / 60.0;
  if (json) {
    return fmt::format(
        "{{\"level\": {}, \"outcome\": \"{}\", \"deaths\": {}, \"revives\": {}, \"seconds\": {}, \"gems\": {}, "
        "\"multiplier\": {}, \"gemsPaid\": {}}}\n",
        r.level, r.complete ? "complete" : "failed", nlohmann::json(r.deaths).dump(), r.revives,
        nlohmann::json(std::round(seconds * 100.0) / 100.0).dump(), r.gems,
        nlohmann::json(r.multiplier).dump(), r.gemsPaid);
  }
  std::string deaths;
  for (const std::string& d : r.deaths) deaths += (deaths.empty() ? "" : ", ") + d;
  return fmt::format("level {}: {} deaths {}{} revives {} seconds {:.2f} gems {} multiplier {:.2f} gemsPaid {}\n",
                     r.level, r.complete ? "complete" : "failed", r.deaths.size(),
                     deaths.empty() ? "" : " (" + deaths + ")", r.revives, seconds, r.gems, r.multiplier, r.gemsPaid);
}

// The kind of segment the hero died on: the name of the template it was built from.
std::string SegmentOfDeath(Orvn::CharacterCore* core) {
  engine::LevelSegment* segment = core ? core->segmentBeforeDeath.Get() : nullptr;
  if (!segment && core && core->ProjectedPlayer()) segment = core->ProjectedPlayer()->currentSegment();
  if (!segment) return "unknown";
  return segment->prefab() ? segment->prefab()->name : segment->gameObject().name();
}

int PlayLevels(const Options& o) {
  if (o.from < 1) {
    fmt::print(stderr, "sim: --from must be a level of 1 or more, not {}\n", o.from);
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
  std::unique_ptr<Orvn::GameBootstrap> boot = Boot("sim");
  if (!boot) return 1;
  auto& registry = boot->registry();
  auto* currentLevel = registry.Find<Orvn::IntVariable>("CurrentLevel");
  auto* baseSeed = registry.Find<Orvn::IntVariable>("LevelBaseSeed");
  auto* gemsBalance = registry.Find<Orvn::FloatVariable>("GemsBalance");
  auto* sessionGems = registry.Find<Orvn::FloatVariable>("SessionGemsBalance");
  if (!currentLevel || !baseSeed) {
    fmt::print(stderr, "sim: the content has no CurrentLevel or LevelBaseSeed variable\n");
    return 1;
  }
  currentLevel->Value(o.from);
  baseSeed->Value(o.seed);
  Corvel::Corvelkit::Instance().viewer =
      o.revive == "watch" ? Corvel::AdViewer::WatchToEnd : Corvel::AdViewer::CloseAtOnce;

  // A level the hero cannot finish in this long is a failure (a stuck run).
  constexpr int kMaxFramesPerLevel = 60 * 60 * 5;
  constexpr int kMenuFrames = 2;
  LevelResult result;
  int level = o.from;
  bool running = false;   // between the first "Run" of a level and its end
  int menuFrames = -1;     // frames the menu has been up; the player presses Play after a moment
  bool levelOver = false;
  double gemsAtStart = 0.0, sessionAtStart = 0.0;
  engine::flow::FlowGraph* mainGraph = nullptr;
  Orvn::CharacterCore* core = nullptr;
  Orvn::MainLevelPorts* ports = nullptr;
  int exitCode = 0;

  bool claiming = false;  // the level is complete; the player claims its gems
  auto finish = [&](bool complete) {
    result.complete = complete;
    result.level = level;
    if (gemsBalance) result.gemsPaid = std::lround(gemsBalance->Value() - gemsAtStart);
    if (sessionGems && !complete) result.gems = std::lround(sessionGems->Value() - sessionAtStart);
    fmt::print("{}", Print(result, o.json));
    std::fflush(stdout);
    result = LevelResult{};
    running = false;
    levelOver = true;
  };
  auto previous = engine::flow::FlowGraph::SetGlobalStateListener(
      [&](const engine::flow::FlowGraph& graph, const std::string&, const std::string& to) {
        if (graph.Name() != "Main") return;
        if (to == "Main Menu") {
          menuFrames = 0;
        } else if (to == "Run" && !running) {
          running = true;
          gemsAtStart = gemsBalance ? gemsBalance->Value() : 0.0;
          sessionAtStart = sessionGems ? sessionGems->Value() : 0.0;
        } else if (to == "Died") {
          result.deaths.push_back(SegmentOfDeath(core));
        } else if (to == "Revive") {
          ++result.revives;
        } else if (to == "Run Failed") {
          finish(false);
          // The tester's level jump: the next level is played next.
          currentLevel->Value(level + 1);
        } else if (to == "Level Complete") {
          // Read before the panel counts the gems up with it and clears it.
          // Without a landing (no end-of-level area) the gems are paid as they are: x1.
          if (ports) result.multiplier = std::max(1.0f, ports->eolmMultiplier.Value());
          if (sessionGems) result.gems = std::lround(sessionGems->Value() - sessionAtStart);
          running = false;  // the panel's time is no play
          claiming = true;
        } else if (to == "Prepare Next Level Seed" && claiming) {
          claiming = false;
          finish(true);
        }
      });
  boot->Start();
  while (level <= o.to) {
    boot->runtime().Step(1.0f / 60.0f);
    if (Orvn::PrivacyConsent::Instance().IsShowing()) Orvn::PrivacyConsent::Instance().Accept();
    if (!ports) {
      ports = FindPorts(*boot);
      if (ports) {
        core = AttachBot(*ports, style, static_cast<uint32_t>(o.seed) * 7919u + 1u);
        if (!core) {
          fmt::print(stderr, "sim: the main scene has no hero to play with (see the log above)\n");
          exitCode = 1;
          break;
        }
        if (auto* controller = Orvn::GameController::Instance())
          if (auto* owner = controller->gameObject().GetComponent<engine::flow::FlowGraphOwner>())
            mainGraph = owner->graph();
      }
    }
    if (menuFrames >= 0 && mainGraph && ++menuFrames > kMenuFrames) {
      menuFrames = -1;
      mainGraph->SendEvent("Play");
    }
    // The continue button shows once the panel has revealed everything; the player presses it.
    if (claiming)
      if (engine::UIRoot* ui = engine::UIRoot::Main()) ui->Press(Orvn::ScreenNames::kContinueButton);
    if (running && ++result.frames > kMaxFramesPerLevel) {
      fmt::print(stderr, "sim: level {} did not end in {} seconds of play\n", level, kMaxFramesPerLevel / 60);
      finish(false);
      exitCode = 1;
      break;
    }
    if (levelOver) {
      levelOver = false;
      ++level;
    }
  }
  engine::flow::FlowGraph::SetGlobalStateListener(previous);
  return exitCode;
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
