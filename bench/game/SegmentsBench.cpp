/*
 * These benchmarks time the two random sources one draw at a time, then the planning of 10,000
 * levels that draws on the seeded randomizer. Setup stays outside the timed loops, and every
 * benchmark reports items processed, so the output shows a rate per draw or per level.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/core/SeedBasedRandomizer.h"
#include "game/core/SubtractiveGenerator.h"
#include "game/level/LevelPlan.h"
#include "game/level/MasterSequence.h"
#include "game/level/SegmentCatalogue.h"

namespace {

void BM_SubtractiveGeneratorRawSample(benchmark::State& state) {
  SubtractiveGenerator g(12345);
  for (auto _ : state) benchmark::DoNotOptimize(g.NextRaw());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubtractiveGeneratorRawSample);

void BM_SeedBasedRandomizerFloatRange(benchmark::State& state) {
  SeedBasedRandomizer r(12345);
  for (auto _ : state) benchmark::DoNotOptimize(r.Range(-3.0f, 7.0f));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeedBasedRandomizerFloatRange);

// Seeding and running the normal-level sequence for levels 1 to 10,000 of the shipped catalogue.
void BM_ChooseSegmentsOf10000Levels(benchmark::State& state) {
  const auto catalogue = SegmentCatalogue::Load(std::filesystem::path(SKATELINE_SOURCE_DIR) / "content" / "catalogue");
  // The sequence keeps a pointer obtained from the catalogue, so the catalogue must outlive the
  // loop.
  MasterSequence sequence;
  sequence.segments = &catalogue->Segments();
  sequence.settings = catalogue->LevelLength();
  SeedBasedRandomizer randomizer;
  int64_t segments = 0;
  for (auto _ : state) {
    for (int32_t level = 1; level <= 10000; ++level) {
      const LevelPlan plan = LevelPlan::Build(sequence, randomizer, level, 0);
      // Summing the plan sizes uses every plan, so the work cannot be dropped as dead code.
      segments += static_cast<int64_t>(plan.kinds.size());
    }
  }
  // An item is one level, 10,000 per iteration.
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["segments"] = benchmark::Counter(static_cast<double>(segments), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChooseSegmentsOf10000Levels)->Unit(benchmark::kMillisecond);

}  // namespace
