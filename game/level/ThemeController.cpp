/*
 * Turns a theme index or asset into colours in the live theme. Index calls wrap the number and
 * pass the asset on to the other ApplyTheme, which writes through LerpToTheme and then remembers
 * the theme as current.
 */
#include "game/level/ThemeController.h"

namespace Orvn {

int ThemeController::ThemeIndexHandler(int desiredIndex) const {
  int count = themeCollection ? static_cast<int>(themeCollection->Count()) : 0;
  if (count == 0) return 0;
  // The remainder keeps the sign of the dividend in C++: with 3 themes, -5 % 3 is -2, and adding 3
  // gives 1. The zero count returned above, as a remainder by zero is undefined.
  int wrapped = desiredIndex % count;
  return wrapped < 0 ? wrapped + count : wrapped;
}

void ThemeController::ApplyTheme(int themeIndex) {
  if (!themeCollection || themeCollection->Count() == 0) {
    LogWarning("There are no themes to apply");
    return;
  }
  ApplyTheme((*themeCollection)[static_cast<size_t>(ThemeIndexHandler(themeIndex))].Get());
}

void ThemeController::ApplyTheme(OrvaneThemeAsset* newTheme) {
  if (!newTheme) {
    LogWarning("Tried to apply a missing theme");
    return;
  }
  // Blends before currentTheme changes, because LerpToTheme reads currentTheme as its starting
  // point.
  LerpToTheme(*newTheme, 1.0f);
  currentTheme = newTheme;
}

void ThemeController::ApplyGreenScreenTheme() {
  CurrentThemeIsPermanent(true);
  ApplyTheme(greenScreenTheme.Get());
}

void ThemeController::SetPermanentTheme(int themeIndex) {
  CurrentThemeIsPermanent(true);
  ApplyTheme(themeIndex);
}

// Leaves currentTheme alone, so calls with a rising t all blend from the same start.
void ThemeController::LerpToTheme(const OrvaneThemeAsset& newTheme, float t) {
  OrvaneColorTheme* live = colorTheme.Get();
  if (!live) {
    LogWarning("There is no colour theme to write into");
    return;
  }
  // Without a theme so far there is nothing to blend from.
  const OrvaneThemeAsset& from = currentTheme ? *currentTheme.Get() : newTheme;
  live->BuildingTint(engine::LerpColor(from.BuildingTint(), newTheme.BuildingTint(), t));
  live->SkyBoxTint(engine::LerpColor(from.SkyBoxTint(), newTheme.SkyBoxTint(), t));
  live->GroundTint(engine::LerpColor(from.GroundTint(), newTheme.GroundTint(), t));
  live->FogColor(engine::LerpColor(from.FogColor(), newTheme.FogColor(), t));
  live->WaterTint(engine::LerpColor(from.WaterTint(), newTheme.WaterTint(), t));
  live->HazardColor(engine::LerpColor(from.HazardColor(), newTheme.HazardColor(), t));
}

}  // namespace Orvn
