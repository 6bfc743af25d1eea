/*
 * Checks how a chosen theme reaches the screen. ThemeController picks an asset from its collection
 * and writes the colours into one live theme; that theme passes them on to the shader globals, by
 * which materials follow. The fixture wires up this chain with three plainly coloured themes and a
 * separate green screen theme. Further tests cover the backdrop gradient and the loading of the
 * theme content.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "game/core/SharedVariables.h"
#include "game/level/ThemeController.h"
#include "game/level/ThemeKinds.h"
#include "game/level/ThemeView.h"
#include "tests/game/core/SharedStateWorld.h"

using namespace Orvn;

namespace {

// Themes sit in the collection in the order red, green, blue, so the indices 0, 1 and 2 in the
// tests mean those. The green screen theme is only set on the controller and has no index.
struct ThemeFixture : testing::Test {
  engine::Scene scene;
  OrvaneThemeAsset red, green, blue, screen;
  ColorThemeCollection themes;
  ColorVariable liveSky, liveBuilding;
  OrvaneColorTheme live;
  ThemeController* controller = nullptr;

  ThemeFixture() {
    Paint(red, {1, 0, 0, 1});
    Paint(green, {0, 1, 0, 1});
    Paint(blue, {0, 0, 1, 1});
    Paint(screen, {0, 1, 0, 1});
    for (OrvaneThemeAsset* t : {&red, &green, &blue}) themes.Add(t);
    // Sky box and building go through shared variables that other code can write too, while the
    // remaining colours stay constant references. The tests thus cover both ways of holding a
    // colour.
    live.skyBoxTint = BaseReference<engine::Color>(liveSky);
    live.buildingTint = BaseReference<engine::Color>(liveBuilding);
    live.OnEnable();
    controller = &scene.CreateObject("Themes").AddComponent<ThemeController>();
    controller->themeCollection = &themes;
    controller->colorTheme = &live;
    controller->greenScreenTheme = &screen;
  }
  // The shader globals belong to the whole process and not to the scene, so they are cleared here
  // to keep one test's colours out of the next.
  ~ThemeFixture() override {
    live.OnDisable();
    engine::ShaderGlobals::Clear();
  }
  // Building and ground are darker shades of the same colour, so mixing them up with the sky box
  // would be noticed. Fog, water and hazard share one value, which lets a test check all three
  // against FogColor.
  static void Paint(OrvaneThemeAsset& theme, engine::Color c) {
    theme.skyBoxTint = c;
    theme.buildingTint = c * 0.5f;
    theme.groundTint = c * 0.25f;
    theme.fogColor = c;
    theme.waterTint = c;
    theme.hazardColor = c;
  }
};

}  // namespace

TEST_F(ThemeFixture, IndexWrapsIntoTheCollection) {
  // With three themes the index wraps in both directions: 7 gives 1, and -4 gives 2. The plain %
  // operator would give -1 for -4, so negative indices need an extra step.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, 0}, {7, 1}, {-1, 2}, {-3, 0}, {-4, 2}};
  for (auto [desired, wrapped] : cases) EXPECT_EQ(controller->ThemeIndexHandler(desired), wrapped) << desired;
  controller->ApplyTheme(7);
  EXPECT_EQ(controller->CurrentTheme(), &green);
  controller->ApplyTheme(-1);
  EXPECT_EQ(controller->CurrentTheme(), &blue);
}

TEST_F(ThemeFixture, ApplyingWritesTheLiveColoursAndTheShaderGlobals) {
  // Red goes in first, so the checks show that the second theme replaces values already written.
  controller->ApplyTheme(0);
  controller->ApplyTheme(2);
  EXPECT_EQ(liveSky.Value(), blue.SkyBoxTint());
  EXPECT_EQ(liveBuilding.Value(), blue.BuildingTint());
  EXPECT_EQ(live.GroundTint(), blue.GroundTint());  // a constant reference holds the colour itself
  EXPECT_EQ(engine::ShaderGlobals::GetColor("_SkyColor"), blue.SkyBoxTint());
  EXPECT_EQ(engine::ShaderGlobals::GetColor("_BuildingColor"), blue.BuildingTint());
  EXPECT_EQ(engine::ShaderGlobals::GetColor("_GroundColor"), blue.GroundTint());
  for (const char* name : {"_FogColor", "_HazardColor", "_WaterColor"})
    EXPECT_EQ(engine::ShaderGlobals::GetColor(name, engine::Colors::black), blue.FogColor()) << name;

  liveSky.Value(engine::Colors::yellow);  // someone else writes a live colour: materials follow too
  EXPECT_EQ(engine::ShaderGlobals::GetColor("_SkyColor"), engine::Colors::yellow);
}

TEST_F(ThemeFixture, LerpBlendsFromTheCurrentThemeComponentWise) {
  controller->ApplyTheme(0);
  controller->LerpToTheme(blue, 0.25f);
  // A quarter of the way from red to blue: red falls from 1 to 0.75, blue rises from 0 to 0.25,
  // and alpha stays at 1.
  EXPECT_EQ(liveSky.Value(), engine::Color(0.75f, 0, 0.25f, 1));
  // The blend starts again from the current theme, red, and not from the mixed colours of the call
  // before. A factor of 4 counts as 1; unclamped, the red part would come out as -3.
  controller->LerpToTheme(blue, 4.0f);  // clamped
  EXPECT_EQ(liveSky.Value(), blue.SkyBoxTint());
  EXPECT_EQ(controller->CurrentTheme(), &red);  // a blend alone does not change the theme
}

TEST_F(ThemeFixture, PermanentThemesSetTheFlagForGood) {
  EXPECT_FALSE(controller->CurrentThemeIsPermanent());
  // Index 4 wraps to 1, so a permanent theme takes the same path through the collection as an
  // applied one.
  controller->SetPermanentTheme(4);
  EXPECT_TRUE(controller->CurrentThemeIsPermanent());
  EXPECT_EQ(controller->CurrentTheme(), &green);
  controller->ApplyTheme(0);
  EXPECT_TRUE(controller->CurrentThemeIsPermanent());
  controller->ApplyGreenScreenTheme();
  // The green and green screen themes have equal colours; comparing the pointers is what tells
  // them apart.
  EXPECT_EQ(controller->CurrentTheme(), &screen);
}

// An empty collection leaves no size to wrap by, so the index comes back as 0, no theme becomes
// current, and a message is logged.
TEST_F(ThemeFixture, WithoutThemesNothingChanges) {
  ColorThemeCollection none;
  controller->themeCollection = &none;
  engine::LogCapture log;
  controller->ApplyTheme(3);
  EXPECT_EQ(controller->ThemeIndexHandler(3), 0);
  EXPECT_EQ(controller->CurrentTheme(), nullptr);
  EXPECT_TRUE(log.Contains("no themes"));
}

TEST(ThemeView, TintsTheGradientKeepingItsAlphaKeys) {
  engine::Scene scene;
  OrvaneThemeAsset theme;
  theme.buildingTint = engine::Colors::red;
  theme.skyBoxTint = engine::Colors::blue;
  engine::Gradient gradient({{engine::Colors::white, 0}, {engine::Colors::black, 0.5f}, {engine::Colors::white, 1}},
                            {{0.2f, 0}, {0.8f, 1}});
  auto& view = scene.CreateObject("Backdrop").AddComponent<ThemeView>();
  view.CurrentColorTheme(&theme);  // inert without a gradient
  view.uiGradient = &gradient;
  view.CurrentColorTheme(&theme);
  // The three original colour keys give way to two, the building tint at 0 and the sky box tint at
  // 1. The alpha keys stay, so the ends evaluate to alpha 0.2 and 0.8.
  ASSERT_EQ(gradient.colorKeys().size(), 2u);
  EXPECT_EQ(gradient.Evaluate(0), engine::Color(1, 0, 0, 0.2f));
  EXPECT_EQ(gradient.Evaluate(1), engine::Color(0, 0, 1, 0.8f));
  EXPECT_EQ(view.CurrentColorTheme(), &theme);
}

TEST(ThemeContent, EveryThemeLoadsWithItsBackground) {
  Orvn::testing_support::SharedStateWorld world;
  // Copied without the recursive option, so only the files lying directly in the themes folder
  // come along.
  std::filesystem::copy(engine::AssetRegistry::DefaultContentDir() / "themes", world.content.Path() / "themes");
  world.registry = std::make_unique<engine::AssetRegistry>();
  // The kinds have to be registered before Load, which needs them to turn the "kind" of each asset
  // into an object.
  RegisterSharedStateKinds(*world.registry);
  RegisterThemeKinds(*world.registry);
  world.registry->Load(world.content.Path());
  auto& all = world.registry->Get<ColorThemeCollection>("AllThemes");
  EXPECT_GE(all.Count(), 6u);
  std::set<BuildingType> kinds;
  for (const auto& theme : all) kinds.insert(theme->BackgroundGenerationSettings().BuildingType());
  EXPECT_EQ(kinds.size(), 3u);  // cubes, pyramids and a plain one among them
  world.registry->Get<OrvaneColorTheme>("ColorTheme");
  world.registry->Get<OrvaneThemeAsset>("Theme_GreenScreen");
  engine::ShaderGlobals::Clear();
}

// The error has to give both the full path of the field and the value found, so that someone
// editing the content can locate the entry.
TEST(ThemeContent, AnUnknownBuildingTypeIsNamed) {
  Orvn::testing_support::SharedStateWorld world;
  world.Write("themes.assets.json", R"({"assets": [{"name": "Odd", "kind": "OrvaneThemeAsset",
      "backgroundGenerationSettings": {"buildingType": "Domes"}}]})");
  world.registry = std::make_unique<engine::AssetRegistry>();
  RegisterThemeKinds(*world.registry);
  try {
    world.registry->Load(world.content.Path());
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("backgroundGenerationSettings.buildingType"));
    EXPECT_THAT(e.what(), testing::HasSubstr("Domes"));
  }
}
