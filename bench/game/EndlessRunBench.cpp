// A frame of an endless run, 1 and 10 minutes into it: the whole game played headless as
// `skateline sim --endless` plays it (the skilled bot, entered from the tournament panel).
// The frame's cost, its heap allocations and the live segments and path points should be
// the same at both: segments are built ahead and dropped behind, so nothing grows with the
// distance ridden.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/levelgen/LevelGenerator.h"
#include "game/scenes/GameBootstrap.h"
#include "game/scenes/HeadlessRun.h"
#include "game/scenes/MainLevelPorts.h"
#include "support/AllocationCounter.h"

namespace {

void BM_EndlessFrame(benchmark::State& state) {
  const int minutes = static_cast<int>(state.range(0));
  auto boot = std::make_unique<Orvn::GameBootstrap>(Orvn::BootOptions{.inMemory = true, .remoteConfig = "none"});
  Orvn::HeadlessRunOptions options{.from = 5, .to = 5};
  options.endlessSeconds = 24 * 3600.0;  // the benchmark decides when to stop
  auto run = std::make_unique<Orvn::HeadlessRun>(*boot, options);
  // Ride untimed up to the minute asked.
  int64_t ridden = 0;
  while (ridden < static_cast<int64_t>(minutes) * 60 * 60) {
    if (!run->Step()) {
      state.SkipWithError(run->Error().empty() ? "the endless run ended early" : run->Error().c_str());
      return;
    }
    ridden += run->IsRiding();
  }
  uint64_t frames = 0, allocations = 0;
  size_t segments = 0, points = 0;
  for (auto _ : state) {
    const uint64_t before = benchsupport::AllocationCount();
    if (!run->Step()) {
      state.SkipWithError("the endless run ended");
      return;
    }
    allocations += benchsupport::AllocationCount() - before;
    ++frames;
    if (engine::LevelGenerator* g = engine::LevelGenerator::Current()) segments = std::max(segments, g->segments().size());
  }
  if (engine::LevelGenerator* g = engine::LevelGenerator::Current()) segments = std::max(segments, g->segments().size());
  for (auto& scene : boot->runtime().scenes())
    if (auto* ports = scene->FindObjectOfType<Orvn::MainLevelPorts>())
      if (ports->Content()) points = ports->Content()->LevelPath().pointCount();
  state.counters["live_segments"] = static_cast<double>(segments);
  state.counters["path_points"] = static_cast<double>(points);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
  run.reset();
  boot.reset();
}
// Twenty seconds of frames at each point: close to the minute asked, long enough to span a few
// segments built and dropped.
BENCHMARK(BM_EndlessFrame)->Arg(1)->Arg(10)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
