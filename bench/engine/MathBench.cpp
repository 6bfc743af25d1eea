// The rotation helpers every pose, skate and camera calls a few times per frame.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/math/Math.h"

using namespace engine;

namespace {

// A fixed spread of inputs, so neither branch prediction nor a constant folds the work away.
struct Inputs {
  std::array<Vector3, 64> v;
  std::array<Quaternion, 64> q;
  Inputs() {
    for (size_t i = 0; i < v.size(); ++i) {
      float f = static_cast<float>(i);
      v[i] = {f * 5.3f - 170.0f, f * 11.7f - 300.0f, f * 2.9f - 90.0f};
      q[i] = Euler(v[i]);
    }
  }
};

void BM_Euler(benchmark::State& state) {
  Inputs in;
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Euler(in.v[i++ & 63]));
}
BENCHMARK(BM_Euler);

void BM_EulerAngles(benchmark::State& state) {
  Inputs in;
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(EulerAngles(in.q[i++ & 63]));
}
BENCHMARK(BM_EulerAngles);

void BM_LookRotation(benchmark::State& state) {
  Inputs in;
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(LookRotation(in.v[i++ & 63], Vec3::up));
}
BENCHMARK(BM_LookRotation);

void BM_AngleAxis(benchmark::State& state) {
  Inputs in;
  size_t i = 0;
  for (auto _ : state) {
    const Vector3& e = in.v[i++ & 63];
    benchmark::DoNotOptimize(AngleAxis(e.x, e));
  }
}
BENCHMARK(BM_AngleAxis);

}  // namespace
