// The whole game played headless, as `skateline sim` plays it: the skilled bot through
// the main flow graph, level after level, menus and loads included, the player's files in
// memory and the presentation-only systems off. Reports game seconds per wall-clock second
// (target: above 10,000), and heap allocations per frame while the hero rides (the whole
// game scene: hero, level, views, flow graphs, effects; target 0). The same with
// presentation on shows what the presentation-only systems cost; a physics step of the
// riding game alone shows what the physics costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/HeadlessRun.h"
#include "support/AllocationCounter.h"

namespace {

struct Game {
  std::unique_ptr<Orvn::GameBootstrap> boot;
  std::unique_ptr<Orvn::HeadlessRun> run;
  int levelsEnded = 0;

  explicit Game(bool presentation = false) {
    boot = std::make_unique<Orvn::GameBootstrap>(Orvn::BootOptions{.inMemory = true, .remoteConfig = "none"});
    // Endless in practice: the benchmark decides when to stop.
    run = std::make_unique<Orvn::HeadlessRun>(
        *boot, Orvn::HeadlessRunOptions{.from = 1, .to = 1 << 30, .presentation = presentation});
    run->onLevel = [this](const Orvn::LevelRunResult&) { ++levelsEnded; };
  }
  ~Game() {
    run.reset();
    boot.reset();
  }
};

void PlayLevels(benchmark::State& state, bool presentation) {
  Game game(presentation);
  int64_t frames = 0;
  for (auto _ : state) {
    const int ended = game.levelsEnded;
    const int64_t before = game.run->FramesStepped();
    while (game.levelsEnded == ended)
      if (!game.run->Step()) {
        state.SkipWithError(game.run->Error().c_str());
        return;
      }
    frames += game.run->FramesStepped() - before;
  }
  state.counters["game_seconds_per_second"] =
      benchmark::Counter(static_cast<double>(frames) * Orvn::HeadlessRun::kFrameSeconds, benchmark::Counter::kIsRate);
  state.counters["frames_per_level"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

void BM_LevelPlayedHeadless(benchmark::State& state) { PlayLevels(state, false); }
BENCHMARK(BM_LevelPlayedHeadless)->Unit(benchmark::kMillisecond);

void BM_LevelPlayedWithPresentation(benchmark::State& state) { PlayLevels(state, true); }
BENCHMARK(BM_LevelPlayedWithPresentation)->Unit(benchmark::kMillisecond);

void BM_GameFrameWhileRiding(benchmark::State& state) {
  Game game;
  uint64_t frames = 0, allocations = 0;
  for (auto _ : state) {
    // Frames of menus, loads and ends of level are not riding: stepped untimed.
    if (!game.run->IsRiding() || game.run->HeroPercent() < 2.0) {
      state.PauseTiming();
      while (!game.run->IsRiding() || game.run->HeroPercent() < 2.0)
        if (!game.run->Step()) {
          state.ResumeTiming();
          state.SkipWithError(game.run->Error().c_str());
          return;
        }
      state.ResumeTiming();
    }
    const uint64_t before = benchsupport::AllocationCount();
    game.run->Step();
    if (game.run->IsRiding()) {
      allocations += benchsupport::AllocationCount() - before;
      ++frames;
    }
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_GameFrameWhileRiding)->Unit(benchmark::kMicrosecond);

// One physics step of the riding game (the hero's colliders, the balloons, the level's volumes
// and their contacts), after an untimed frame has moved them as the game does. The step is
// one more than the game takes: the game plays on from there.
void BM_PhysicsStepWhileRiding(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    do {
      if (!game.run->Step()) {
        state.ResumeTiming();
        state.SkipWithError(game.run->Error().c_str());
        return;
      }
    } while (!game.run->IsRiding() || game.run->HeroPercent() < 2.0);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    state.ResumeTiming();
    world.Step(engine::Time::fixedDeltaTime());
  }
}
BENCHMARK(BM_PhysicsStepWhileRiding)->Unit(benchmark::kMicrosecond);

}  // namespace
