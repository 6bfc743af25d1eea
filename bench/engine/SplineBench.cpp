// The level path of a generated 30-segment level, joined as the loader joins it
// (sampling precision 0.98): projecting a point onto it (target: under 5 us),
// rebuilding it, one tracker update of a body riding it, and one segment
// projector update of a body riding the level's segments.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/levelgen/SegmentProjector.h"
#include "engine/spline/SplineTracker.h"
#include "tests/engine/levelgen/KitFixtures.h"

using namespace engine;

namespace {

struct JoinedLevel {
  Scene scene;
  kit::Templates t;
  LevelGenerator& generator = kit::RandomLevel(scene, t, 30);
  SplinePath& path = scene.CreateObject("LevelPath").AddComponent<SplinePath>();

  JoinedLevel() {
    generator.StartGeneration();
    path.SetSamplingPrecision(0.98);
    path.Merge(Paths());
  }
  std::vector<const SplinePath*> Paths() const {
    std::vector<const SplinePath*> out;
    for (const Ref<LevelSegment>& s : generator.segments()) out.push_back(s->path());
    return out;
  }
  // Points up to a unit off the path, where a rider or a sensor would ask from.
  std::vector<Vector3> Queries(size_t count) const {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> off(-1.0f, 1.0f);
    std::vector<Vector3> out;
    for (size_t i = 0; i < count; ++i) {
      SplineSample s = path.Evaluate(static_cast<double>(rng() % 100000) / 100000.0);
      out.push_back(s.position + s.right() * off(rng) + s.up * off(rng));
    }
    return out;
  }
};

void BM_ProjectOntoJoinedLevelPath(benchmark::State& state) {
  JoinedLevel level;
  std::vector<Vector3> queries = level.Queries(1024);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(level.path.Project(queries[i++ & 1023]));
  state.counters["samples"] = static_cast<double>(level.path.sampleCount());
  state.counters["length"] = level.path.length();
}
BENCHMARK(BM_ProjectOntoJoinedLevelPath);

void BM_RebuildJoinedLevelPath(benchmark::State& state) {
  JoinedLevel level;
  std::vector<const SplinePath*> paths = level.Paths();
  for (auto _ : state) level.path.Merge(paths);
  state.counters["points"] = static_cast<double>(level.path.pointCount());
}
BENCHMARK(BM_RebuildJoinedLevelPath)->Unit(benchmark::kMicrosecond);

void BM_EvaluateJoinedLevelPath(benchmark::State& state) {
  JoinedLevel level;
  double p = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(level.path.Evaluate(p));
    p = p >= 1.0 ? 0.0 : p + 0.000731;
  }
}
BENCHMARK(BM_EvaluateJoinedLevelPath);

void BM_TrackerStepOnJoinedLevelPath(benchmark::State& state) {
  JoinedLevel level;
  SplineTracker& tracker = level.scene.CreateObject("Hero").AddComponent<SplineTracker>();
  tracker.SetPath(&level.path);
  Transform& hero = tracker.transform();
  for (auto _ : state) {
    // A body moving at 30 units per second for one physics step, then held on the path.
    hero.SetPosition(hero.position() + hero.forward() * 0.6f);
    tracker.UpdateTracking();
    if (tracker.clampedPercent() >= 1.0) tracker.SetPercent(0.0);
  }
}
BENCHMARK(BM_TrackerStepOnJoinedLevelPath);

void BM_SegmentProjectorStepOnJoinedLevel(benchmark::State& state) {
  JoinedLevel level;
  SegmentProjector& projector = level.scene.CreateObject("Hero").AddComponent<SegmentProjector>();
  projector.SetGenerator(&level.generator);
  double p = 0.0;
  for (auto _ : state) {
    // A body riding the level at 30 units per second, one physics step at a time.
    projector.transform().SetPosition(level.path.Evaluate(p).position);
    projector.UpdateProjection();
    p += 0.6 / level.path.length();
    if (p > 1.0) p = 0.0;
  }
}
BENCHMARK(BM_SegmentProjectorStepOnJoinedLevel);

}  // namespace
