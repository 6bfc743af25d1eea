// A frame that writes a stored value pays for one flush of the whole store.
#include <benchmark/benchmark.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;

namespace {

// A store the size of a long-played save: progress counters, switches, dates and names.
void Fill(PreferenceStore& store, int keys) {
  for (int i = 0; i < keys; ++i) {
    switch (i % 3) {
      case 0: store.SetInt(fmt::format("progress.level{}.bestScore", i), i * 37); break;
      case 1: store.SetFloat(fmt::format("settings.slider{}", i), static_cast<float>(i) / 7.0f); break;
      default: store.SetString(fmt::format("dates.reward{}", i), "12/24/2021 18:05:09"); break;
    }
  }
}

void BM_PrefsSetAndFlush(benchmark::State& state) {
  testing_support::TempFolder folder;
  PreferenceStore store(folder.Path());
  Fill(store, static_cast<int>(state.range(0)));
  store.Flush();
  int n = 0;
  for (auto _ : state) {
    store.SetInt("gems", ++n);
    if (!store.Flush()) state.SkipWithError("flush failed");
  }
  state.counters["keys"] = static_cast<double>(store.Count());
}
BENCHMARK(BM_PrefsSetAndFlush)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PrefsLoad(benchmark::State& state) {
  testing_support::TempFolder folder;
  {
    PreferenceStore store(folder.Path());
    Fill(store, 300);
  }
  for (auto _ : state) {
    PreferenceStore store(folder.Path());
    benchmark::DoNotOptimize(store.Count());
  }
}
BENCHMARK(BM_PrefsLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
