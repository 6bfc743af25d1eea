// Resuming waiting routines: the scheduler's cost per resume.
#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Measures the scheduler from both sides: routines that resume on every pass, and routines that
// stay waiting throughout. Each benchmark starts its routines on a single component and then calls
// the scene's RunRoutines directly, so the rest of a frame stays out of the figure.
class Looper final : public Component {
 public:
  int64_t ticks = 0;
  Routine EveryFrame() {
    for (;;) {
      // The wait comes before the count, so ticks counts resumes and not starts.
      co_await NextFrame();
      ++ticks;
    }
  }
};

void BM_ResumeWaitingRoutine(benchmark::State& state) {
  const int routines = static_cast<int>(state.range(0));
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Bench");
  Looper& looper = scene.CreateObject("o").AddComponent<Looper>();
  for (int i = 0; i < routines; ++i) looper.StartRoutine(looper.EveryFrame());
  for (auto _ : state) {
    Time::C().frameCount += 1;  // what a frame does for NextFrame waits, without the rest of the frame
    scene.RunRoutines();
  }
  benchmark::DoNotOptimize(looper.ticks);
  // The rate is resumes per second, and inverting it gives seconds per resume: a pass over 1000
  // routines taking 50 us yields 5e-8, or 50 ns.
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * routines,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeWaitingRoutine)->Arg(1)->Arg(1000);

class Sleeper final : public Component {
 public:
  // A billion seconds is over thirty years, so the wait does not end during a run.
  Routine Wait() { co_await WaitSeconds(1e9f); }
};

// A routine still waiting costs a readiness test per frame.
void BM_SkipWaitingRoutine(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Bench");
  Sleeper& s = scene.CreateObject("o").AddComponent<Sleeper>();
  for (int i = 0; i < 1000; ++i) s.StartRoutine(s.Wait());
  for (auto _ : state) scene.RunRoutines();
  state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SkipWaitingRoutine);

}  // namespace
