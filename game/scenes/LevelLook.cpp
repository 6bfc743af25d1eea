/*
 * Turns a level's theme list and an index into the theme on show. The list arrives as a plain data
 * asset and is cast to a ColorThemeCollection; the chosen theme goes to the theme controller,
 * which is then read back to feed the interface and the background. A step whose target is empty
 * is skipped.
 */
#include "game/scenes/LevelLook.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Scene.h"
#include "game/level/BackgroundBuilder.h"
#include "game/level/OrvaneThemeAsset.h"

namespace Orvn {

bool LevelLook::CurrentThemeIsPermanent() const { return themes && themes->CurrentThemeIsPermanent(); }

int LevelLook::ThemeCount(const engine::DataAsset& themeList) const {
  auto* list = dynamic_cast<const ColorThemeCollection*>(&themeList);
  // An asset of another type counts as 0 themes.
  return list ? static_cast<int>(list->Count()) : 0;
}

void LevelLook::ApplyLevelTheme(const engine::DataAsset& themeList, int index) {
  auto* list = dynamic_cast<const ColorThemeCollection*>(&themeList);
  ThemeController* controller = themes.Get();
  // With three themes, indexes 0 to 2 pass; -1 or 3 returns here and the theme on show stays.
  if (!list || !controller || index < 0 || index >= static_cast<int>(list->Count())) return;
  OrvaneThemeAsset* theme = (*list)[static_cast<size_t>(index)].Get();
  if (!theme) return;
  // Applied first, because ShowCurrentTheme takes the theme from the controller, not from the
  // list.
  controller->ApplyTheme(theme);
  ShowCurrentTheme(true);
}

void LevelLook::ShowCurrentTheme(bool rebuildBackground) {
  ThemeController* controller = themes.Get();
  OrvaneThemeAsset* theme = controller ? controller->CurrentTheme() : nullptr;
  if (!theme) return;
  if (ThemeView* v = view.Get()) v->CurrentColorTheme(theme);
  if (!rebuildBackground) return;
  if (BackgroundManager* b = background.Get()) b->ReinitializeBackground(theme->BackgroundGenerationSettings());
}

LevelLook& LevelLook::Build(engine::Scene& scene, engine::AssetRegistry& registry) {
  engine::GameObject& o = scene.CreateObject("LevelLook");
  auto& controller = o.AddComponent<ThemeController>();
  controller.themeCollection = registry.Find<ColorThemeCollection>("AllThemes");
  controller.colorTheme = registry.Find<OrvaneColorTheme>("ColorTheme");
  // The plain theme for filming the game over a keyed background; kept out of every level's list.
  controller.greenScreenTheme = registry.Find<OrvaneThemeAsset>("Theme_GreenScreen");
  auto& look = o.AddComponent<LevelLook>();
  look.themes = &controller;
  look.background = &BackgroundBuilder::Build(scene);
  // The view is still empty here; the main scene sets it once the menu's tint exists.
  return look;
}

void LevelLook::SetWaterY(float y) {
  if (BackgroundManager* b = background.Get()) b->SetWaterY(y);
}

}  // namespace Orvn
