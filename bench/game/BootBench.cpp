// What every process pays before its first frame: a whole boot of the game (content, item
// data, flow graphs, segment templates, scenes), the player's files in memory. And the bot's
// pass lines of every shipped template, which each process works out the first time it meets
// a template.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "game/level/templates/PassabilityChecker.h"
#include "game/level/templates/SegmentTemplateLibrary.h"
#include "game/scenes/GameBootstrap.h"

namespace {

void BM_Boot(benchmark::State& state) {
  for (auto _ : state) {
    auto boot = std::make_unique<Orvn::GameBootstrap>(Orvn::BootOptions{.inMemory = true, .remoteConfig = "none"});
    benchmark::DoNotOptimize(boot.get());
  }
}
BENCHMARK(BM_Boot)->Unit(benchmark::kMillisecond);

void BM_PassLinesOfEveryTemplate(benchmark::State& state) {
  auto library = SegmentTemplateLibrary::Load(engine::AssetRegistry::DefaultContentDir() / "templates");
  const PassabilityChecker checker;
  int lines = 0;
  for (auto _ : state) {
    lines = 0;
    for (const std::string& name : library->Names())
      if (const SegmentLayout* layout = library->Layout(name)) {
        PassLine line = checker.Check(*layout);
        benchmark::DoNotOptimize(line.spread.data());
        ++lines;
      }
  }
  state.counters["templates"] = lines;
}
BENCHMARK(BM_PassLinesOfEveryTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
