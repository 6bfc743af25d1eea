/*
 * Remembers a theme and recolours the gradient from it; a null theme is stored but leaves the
 * gradient unchanged.
 */
#include "game/level/ThemeView.h"

namespace Orvn {

void ThemeView::CurrentColorTheme(OrvaneThemeAsset* theme) {
  currentTheme_ = theme;
  if (!uiGradient || !theme) return;
  // SetKeys takes colours and alphas together, so the present alphas are handed back.
  std::vector<engine::GradientAlphaKey> alphas = uiGradient->alphaKeys();
  uiGradient->SetKeys({{theme->BuildingTint(), 0.0f}, {theme->SkyBoxTint(), 1.0f}}, std::move(alphas));
}

}  // namespace Orvn
