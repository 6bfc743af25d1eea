/*
 * Measures how far a level's path grows when a speed setting is raised. The fixture loads the
 * content and wires up the level loader, and PathLength generates one level and returns its
 * length. The test calls it before and after each speed change and compares the difference with
 * the stretch rule's own arithmetic.
 */
#include <gtest/gtest.h>

#include "game/shop/ShopKinds.h"
#include "game/meta/MetaTasks.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/runtime/Runtime.h"
#include "game/core/SharedStateKinds.h"
#include "game/economy/EconomyKinds.h"
#include "game/flow/GameSettings.h"
#include "game/hero/HeroKinds.h"
#include "game/hero/motor/SpeedIncrement.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelKinds.h"
#include "game/level/LevelPlan.h"
#include "game/level/ThemeKinds.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "game/scenes/LevelLook.h"

namespace {

// The shipped levels, loaded through the loader with the game's dressed templates.
struct ShippedRamps : testing::Test {
  // Members are destroyed in reverse order, so the content goes before the templates, catalogue
  // and registry it was built from.
  engine::AssetRegistry registry;
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("Main");
  std::unique_ptr<SegmentCatalogue> catalogue;
  std::unique_ptr<Orvn::GameSegmentTemplates> templates;
  std::unique_ptr<LevelContent> content;

  void SetUp() override {
    const std::filesystem::path dir = engine::AssetRegistry::DefaultContentDir();
    Orvn::RegisterSharedStateKinds(registry);
    RegisterLevelKinds(registry);
    Orvn::RegisterThemeKinds(registry);
    Orvn::RegisterEconomyKinds(registry);
    Orvn::RegisterHeroKinds(registry);
    Orvn::RegisterSettingsKinds(registry);
    Orvn::RegisterShopKinds(registry);
    Orvn::RegisterMetaKinds(registry);
    registry.Load(dir);
    catalogue = SegmentCatalogue::Load(dir / "catalogue");
    templates = std::make_unique<Orvn::GameSegmentTemplates>(dir, registry);
    content = std::make_unique<LevelContent>(dir / "levels", registry, *catalogue, *templates);
    // The content's constructor takes the templates, so they can be bound to it only once both
    // exist.
    templates->Bind(*content);
    content->Build(scene, {});
    content->Loader().themeController = &Orvn::LevelLook::Build(scene, registry);
  }

  // The seed depends only on the level here, so two calls for one level differ only by the speeds
  // set between them.
  double PathLength(int32_t level) {
    content->System().SetLevel(level);
    content->Randomizer().SetSeed(LevelPlan::SeedFor(level, 0));
    bool done = false;
    content->Loader().LoadLevel(content->System().CurrentLevelSettings(), level - 1, [&] { done = true; });
    // Loading may take several frames; 60 steps give it one simulated second.
    for (int i = 0; i < 60 && !done; ++i) runtime.Step(1.0f / 60.0f);
    EXPECT_TRUE(done);
    const double length = content->LevelPath().length();
    runtime.Step(1.0f / 60.0f);
    return length;
  }
};

}  // namespace

// Level 17 rides ramps stretched by the level speed step, level 26 by the hero's default
// speed: each stretches by its rule once its speed passes the rule's threshold (the
// shipped speeds leave both ramps as built).
TEST_F(ShippedRamps, StretchByTheSpeedTheirLevelsModeReads) {
  auto& steps = registry.Get<Orvn::SpeedIncrement>("LevelSpeedIncrement");
  Orvn::GameSettings* settings = Orvn::GameSettings::In(registry);
  ASSERT_NE(settings, nullptr);

  const double stepLevel = PathLength(17);
  steps.MaxSpeed(40.0f);
  // Increments count from zero, so level 17 reads increment 16.
  const float s = steps.GetSpeedAtIncrement(16);
  // Each unit of speed above 19 adds 2.75 to the path: a speed of 21 would add 5.5.
  EXPECT_NEAR(PathLength(17) - stepLevel, (s - 19.0f) * 2.75f, 0.5);

  const double baseLevel = PathLength(26);
  settings->heroSettings.characterMotor.baseMoveSpeed = 32.5f;  // halfway from 15 to 50
  const auto& curve = registry.Get<Orvn::AnimationCurveVariable>("RampDistanceOverSpeed").Value();
  // The gain over 15 is 17.5, and 17.5 * 2.6 = 45.5, scaled by the curve's value at the halfway
  // point.
  EXPECT_NEAR(PathLength(26) - baseLevel, curve.Evaluate(0.5f) * 2.6f * 17.5f, 0.5);
}
