// One tween step: the manager's cost per running tween. Stepping must not allocate.
#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

void BM_TweenStepFloat(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TweenManager manager;
  std::vector<float> values(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    manager
        .Create({.getter = [v] { return Vector4(*v, 0, 0, 0); },
                 .setter = [v](const Vector4& x) { *v = x.x; },
                 .end = Vector4(1, 0, 0, 0),
                 .duration = 1.0f})
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
  benchmark::DoNotOptimize(values.data());
  state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenStepFloat)->Arg(1)->Arg(1000);

// Transform shortcuts: a linked move, with the world-matrix work it causes.
void BM_TweenStepTransformMove(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Bench");
  for (int i = 0; i < 1000; ++i) {
    GameObject& o = scene.CreateObject("o");
    Tweens::Move(o.transform(), Vector3(10, 0, 0), 1.0f).SetLoops(-1, LoopType::Yoyo);
  }
  TweenManager* m = Tweens::Manager();
  for (auto _ : state) m->Step(1.0f / 60.0f, 1.0f / 60.0f);
  state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenStepTransformMove);

// Making and finishing short tweens: records are reused, so this stays flat over time.
void BM_TweenCreateAndComplete(benchmark::State& state) {
  TweenManager manager;
  float v = 0.0f;
  for (auto _ : state) {
    manager.Create({.setter = [&v](const Vector4& x) { v = x.x; }, .end = Vector4(1, 0, 0, 0), .duration = 0.0f});
    manager.Step(0.02f, 0.02f);
  }
  benchmark::DoNotOptimize(v);
  // Stays at the records made up front: reused, not reallocated.
  state.counters["records"] = static_cast<double>(manager.Capacity());
}
BENCHMARK(BM_TweenCreateAndComplete);

}  // namespace
