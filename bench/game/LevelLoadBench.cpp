// Level loading: a 10-segment level from LoadLevel to onLevelLoaded (target: under 1 ms),
// and the endless path refresh over the live segments.
#include <benchmark/benchmark.h>

#include "tests/game/level/LevelRig.h"

namespace {

using levelrig::LevelRig;

void BM_LoadLevelTenSegments(benchmark::State& state) {
  LevelRig rig;
  const engine::Prefab& straight = rig.Template("Straight", {levelrig::StraightPoints(20.0f), 3});
  LevelSettings& settings = rig.Settings(rig.Generator(straight, 8), LevelType::GemRush);
  settings.spawnKey = Orvn::BaseReference<bool>(true);
  int loaded = 0;
  const int id = LevelLoader::onLevelLoaded.Add([&](LevelLoader&) { ++loaded; });
  int32_t index = 0;
  for (auto _ : state) {
    rig.loader->LoadLevel(&settings, index++);  // builds at once: done inside the call
    state.PauseTiming();
    rig.runtime.Step(1.0f / 60.0f);  // the level before is destroyed at the frame's end
    state.ResumeTiming();
  }
  LevelLoader::onLevelLoaded.Remove(id);
  if (loaded != static_cast<int>(state.iterations())) state.SkipWithError("a load did not finish inside its call");
  state.counters["segments"] = static_cast<double>(rig.segments.Count());
}
BENCHMARK(BM_LoadLevelTenSegments)->Unit(benchmark::kMicrosecond);

void BM_EndlessPathRefresh(benchmark::State& state) {
  LevelRig rig;
  const engine::Prefab& straight = rig.Template("Straight", {levelrig::StraightPoints(20.0f), 1});
  LevelGeneratorVariable& g = rig.Generator(straight, 1, engine::GenerationType::Endless);
  g.Value()->segmentsAhead = static_cast<int>(state.range(0));
  rig.Load(rig.Settings(g, LevelType::Endless), 0);
  for (auto _ : state) rig.loader->UpdateLevelPath();
  state.counters["segments"] = static_cast<double>(rig.segments.Count());
}
BENCHMARK(BM_EndlessPathRefresh)->Arg(13)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
