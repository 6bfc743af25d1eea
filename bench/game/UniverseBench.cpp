#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"
#include "game/core/GlobalRandomSource.h"
#include "game/level/BackgroundBuilder.h"

namespace {

// One frame in which the anchor crosses a cell along z: the slice behind is destroyed, the others
// move one index and the slice ahead is built. Sizes are cells per axis (x, y, z).
void BM_UniverseShiftOneSlice(benchmark::State& state) {
  GlobalRandomSource::InitState(3);
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  engine::Transform& camera = scene.CreateObject("Camera").transform();
  Orvn::BackgroundBuildDef def;
  def.anchor = &camera;
  def.gridSize = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
  Orvn::BackgroundManager& background = Orvn::BackgroundBuilder::Build(scene, def);
  runtime.Step(0.02f);
  Orvn::BackgroundGenerationSettings settings;
  settings.buildingType = Orvn::BuildingType::TallCubes;
  background.ReinitializeBackground(settings);
  Orvn::Universe& universe = *background.tallBuildingsUniverse;
  float z = 0.0f;
  for (auto _ : state) {
    z += def.spawnDistance.z;
    camera.SetPosition({0, 0, z});
    runtime.Step(0.02f);
  }
  if (universe.gridPos.z != static_cast<int>(state.iterations())) state.SkipWithError("a frame did not shift");
  state.SetItemsProcessed(state.iterations());
  state.counters["objects"] = static_cast<double>(universe.ObjectCount());
}
BENCHMARK(BM_UniverseShiftOneSlice)->Args({9, 1, 12})->Args({20, 4, 20})->Unit(benchmark::kMicrosecond);

}  // namespace
