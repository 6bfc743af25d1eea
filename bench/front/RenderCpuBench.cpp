// The CPU side of one rendered frame on a 30-segment level: walking the scene for
// what to draw (shapes, matrices, resolved colours), without any GL.
#include <benchmark/benchmark.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/runtime/Runtime.h"
#include "front/render/SceneRenderer.h"
#include "game/core/SharedStateKinds.h"
#include "game/economy/EconomyKinds.h"
#include "game/flow/GameSettings.h"
#include "game/shop/ShopKinds.h"
#include "game/meta/MetaTasks.h"
#include "game/hero/HeroKinds.h"
#include "game/level/LevelKinds.h"
#include "game/level/ThemeKinds.h"
#include "game/scenes/GameSegmentTemplates.h"

namespace {

// Builds a level once, untimed, then times only the collection of draw items from the running
// scene. The asset kinds are registered first, the registry then loads the content, and the
// segment templates are made from both. Up to 30 of those templates are instantiated in a row
// along z, and the runtime takes one step before the timed loop begins.
void BM_RenderCpuSideOf30SegmentLevel(benchmark::State& state) {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  engine::AssetRegistry registry;
  Orvn::RegisterSharedStateKinds(registry);
  RegisterLevelKinds(registry);
  Orvn::RegisterThemeKinds(registry);
  Orvn::RegisterEconomyKinds(registry);
  Orvn::RegisterHeroKinds(registry);
  Orvn::RegisterSettingsKinds(registry);
  Orvn::RegisterShopKinds(registry);
  Orvn::RegisterMetaKinds(registry);
  const std::filesystem::path content = std::filesystem::path(SKATELINE_SOURCE_DIR) / "content";
  registry.Load(content);
  Orvn::GameSegmentTemplates templates(content, registry);
  const auto names = templates.Library().Names();
  float z = 0.0f;
  for (int i = 0; i < 30; ++i) {
    // Names are taken in turn and wrap round: with 12 templates, the segment at i = 12 would use
    // the first again.
    const engine::Prefab* p = templates.Find(names[static_cast<size_t>(i) % names.size()]);
    // A name without a prefab is passed over before z moves, so it leaves no gap but makes the
    // level one segment shorter.
    if (!p) continue;
    engine::GameObject& s = scene.Instantiate(*p, {0, 0, z}, engine::QuaternionIdentity());
    z += 60.0f;
    (void)s;
  }
  runtime.Step(1.0f / 60.0f);
  // Declared outside the loop so that its storage can be reused between passes; the draws counter
  // reads what the last pass left in it.
  std::vector<front::DrawItem> items;
  for (auto _ : state) {
    front::CollectDrawItems(runtime, items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["draws"] = static_cast<double>(items.size());
}
BENCHMARK(BM_RenderCpuSideOf30SegmentLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
