// Generating a 30-segment level from templates, attached end to end, and one
// physics step of the segment projector on it.
#include <benchmark/benchmark.h>

#include "engine/levelgen/SegmentProjector.h"
#include "tests/engine/levelgen/KitFixtures.h"

using namespace engine;

namespace {

void BM_Generate30SegmentLevel(benchmark::State& state) {
  Scene scene;
  kit::Templates t;
  LevelGenerator& generator = kit::RandomLevel(scene, t, 30);
  for (auto _ : state) {
    generator.StartGeneration();
    benchmark::DoNotOptimize(generator.segments().size());
    state.PauseTiming();
    generator.Clear();
    scene.FlushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Generate30SegmentLevel)->Unit(benchmark::kMicrosecond);

void BM_SegmentProjectorStep(benchmark::State& state) {
  Scene scene;
  kit::Templates t;
  LevelGenerator& generator = kit::RandomLevel(scene, t, 30);
  generator.StartGeneration();
  SegmentProjector& projector = scene.CreateObject("Hero").AddComponent<SegmentProjector>();
  projector.SetGenerator(&generator);
  double p = 0.0;
  int on = 0;
  for (auto _ : state) {
    // Riding through the level: a little further along each step.
    projector.transform().SetPosition(generator.SegmentAt(on)->Evaluate(p).position);
    projector.UpdateProjection();
    p += 0.02;
    if (p > 1.0) p = 0.0, on = (on + 1) % 30;
  }
}
BENCHMARK(BM_SegmentProjectorStep);

}  // namespace
