// One frame over many objects: the engine's cost per component call.
#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

class Counter final : public Component {
 public:
  void FixedUpdate() override { ++n; }
  void Update() override { ++n; }
  void LateUpdate() override { ++n; }
  int n = 0;
};

void BM_FrameOf1000ObjectsWith3Components(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Bench");
  for (int i = 0; i < 1000; ++i) {
    GameObject& o = scene.CreateObject("o");
    for (int k = 0; k < 3; ++k) o.AddComponent<Counter>();
  }
  runtime.Step(0.02f);
  for (auto _ : state) runtime.Step(0.02f);  // one physics step and one frame: 3 calls per component
  state.counters["ns_per_call"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 9000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf1000ObjectsWith3Components);

}  // namespace
