// Loading a level of the shipped content, as the main graph loads one: the game booted to
// its main menu, then levels 1, 2, 3, ... each selected and loaded with its own slot (its
// kinds and templates drawn from the real catalogue), from the LoadLevel call to the level
// being ready (target: under 0.3 ms); slowest_us is the slowest single load (on a busy
// machine a preempted one). The level before is destroyed in the frame after, untimed here
// and reported apart as next_frame_us. tables_built is the share of the level's segment paths
// whose sample table the load built (joining segments needs none; riding a path builds its own).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/levelgen/LevelGenerator.h"
#include "game/core/SharedVariables.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/MainLevelPorts.h"
#include "game/services/PrivacyConsent.h"

namespace {

Orvn::MainLevelPorts* BootToMenu(Orvn::GameBootstrap& boot) {
  boot.Start();
  for (int frame = 0; frame < 240; ++frame) {
    boot.runtime().Step(1.0f / 60.0f);
    if (Orvn::PrivacyConsent::Instance().IsShowing()) Orvn::PrivacyConsent::Instance().Accept();
  }
  for (auto& scene : boot.runtime().scenes())
    if (auto* ports = scene->FindObjectOfType<Orvn::MainLevelPorts>()) return ports;
  return nullptr;
}

void BM_LoadContentLevel(benchmark::State& state) {
  Orvn::GameBootstrap boot(Orvn::BootOptions{.inMemory = true, .remoteConfig = "none"});
  Orvn::MainLevelPorts* ports = BootToMenu(boot);
  if (!ports || !ports->CurrentLevelSettings()) {
    state.SkipWithError("the main scene has no level ports");
    return;
  }
  auto* currentLevel = boot.registry().Find<Orvn::IntVariable>("CurrentLevel");
  int loaded = 0, segments = 0, tablesBuilt = 0, level = 0;
  double destroySeconds = 0.0, slowest = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    // The levels of a long run, over and over.
    level = level % 500 + 1;
    if (currentLevel) currentLevel->Value(level);
    ports->SelectCurrentLevel();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    ports->LoadLevel(*ports->CurrentLevelSettings(), level, [&] { ++loaded; });
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    slowest = std::max(slowest, took);
    if (engine::LevelGenerator* g = ports->ActiveGenerator())
      for (const engine::Ref<engine::LevelSegment>& s : g->segments()) {
        ++segments;
        if (const engine::SplinePath* path = s ? s->path() : nullptr; path && path->IsBuilt()) ++tablesBuilt;
      }
    // Benchmarks time with the steady clock of their own; the game's calendar clock is not read.
    const auto before = std::chrono::steady_clock::now();
    boot.runtime().Step(1.0f / 60.0f);
    destroySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    state.ResumeTiming();
  }
  if (loaded != static_cast<int>(state.iterations())) state.SkipWithError("a load did not finish inside its call");
  const double n = static_cast<double>(state.iterations());
  state.counters["segments"] = segments / n;
  state.counters["tables_built"] = segments > 0 ? static_cast<double>(tablesBuilt) / segments : 0.0;
  state.counters["next_frame_us"] = destroySeconds * 1e6 / n;
  state.counters["slowest_us"] = slowest * 1e6;
}
BENCHMARK(BM_LoadContentLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
