// The real hero (as the hero builder makes it, running its flow graph) riding a long
// generated level: game seconds ridden per wall-clock second, and heap allocations per
// frame while riding.
#include <benchmark/benchmark.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/levelgen/LevelGenerator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameEventBase.h"
#include "game/core/SharedVariables.h"
#include "game/flow/tasks/GeneralTasks.h"
#include "game/hero/HeroLayers.h"
#include "game/hero/core/HeroBuilder.h"
#include "game/hero/core/HeroCoreTasks.h"
#include "game/level/LevelKinds.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

constexpr float kSegmentLength = 24.0f;
constexpr float kFrame = 0.02f;

Prefab Straight() {
  return Prefab{"Straight", [](GameObject& root) {
    root.AddComponent<SplinePath>(std::vector<SplinePoint>{{{0, 0, 0}}, {{0, 0, kSegmentLength}}});
    GameObject& ground = root.scene().CreateObject("Ground", &root.transform());
    ground.SetLayer(Orvn::HeroLayers::Ground);
    ground.transform().SetLocalPosition({0, -0.25f, kSegmentLength * 0.5f});
    ground.AddComponent<BoxCollider>(BoxColliderDef{.size = {8, 0.5f, kSegmentLength}});
  }};
}

// The assets the hero's graph names: the camera state it writes, the channel of its death.
struct GraphAssets : flow::IAssetResolver {
  Orvn::IntVariable cameraState;
  Orvn::GameEventBase heroDied;
  void* FindAsset(std::string_view name, std::string_view kind) override {
    if (name == "HeroCameraState" && kind == "IntVariable") return &cameraState;
    if (name == "OnHeroDied") return &heroDied;
    return nullptr;
  }
};

void BM_HeroRidesGeneratedLevel(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Ride");
  flow::TaskRegistry registry;
  Orvn::RegisterHeroCoreTasks(registry);
  RegisterLevelTasks(registry);  // the graph stops the hero at the path's end
  Orvn::RegisterGeneralTasks(registry);  // it writes the camera's state
  GraphAssets assets;
  Prefab segment = Straight();
  auto& generator = scene.CreateObject("Generator").AddComponent<LevelGenerator>();
  generator.levels.push_back({"Main", {{"Body", {&segment}, TemplateOrder::InOrder, 200}}});
  generator.StartGeneration();
  runtime.Step(kFrame);
  auto& path = scene.CreateObject("LevelPath").AddComponent<SplinePath>();
  std::vector<const SplinePath*> paths;
  for (auto& s : generator.segments()) paths.push_back(s->path());
  path.Merge(paths);
  Orvn::HeroOptions options;
  options.path = &path;
  options.generator = &generator;
  Orvn::Hero hero = Orvn::HeroBuilder::Build(
      scene, options, Orvn::HeroBuilder::LoadGraph(AssetRegistry::DefaultContentDir(), registry, &assets));
  auto start = [&] {
    hero.graph->SendEvent("ResetHero");
    hero.graph->SendEvent("StartRun");
    for (int i = 0; i < 100; ++i) runtime.Step(kFrame);  // up to speed, every cache warm
  };
  start();

  uint64_t frames = 0, allocations = 0;
  for (auto _ : state) {
    if (hero.tracker->clampedPercent() > 0.95) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
    const uint64_t before = benchsupport::AllocationCount();
    runtime.Step(kFrame);
    allocations += benchsupport::AllocationCount() - before;
    ++frames;
  }
  state.counters["game_seconds_per_second"] =
      benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_HeroRidesGeneratedLevel);

}  // namespace
