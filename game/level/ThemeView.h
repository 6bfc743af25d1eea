#pragma once
// Tints an interface gradient with a theme: building tint at the start, sky at
// the end, the gradient's alpha keys kept. Without a gradient it does nothing.
#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"
#include "game/level/OrvaneThemeAsset.h"

namespace Orvn {

class ThemeView final : public engine::Component {
 public:
  // The gradient of the interface effect this view tints (owned by that effect).
  engine::Gradient* uiGradient = nullptr;

  OrvaneThemeAsset* CurrentColorTheme() const { return currentTheme_.Get(); }
  void CurrentColorTheme(OrvaneThemeAsset* theme);

 private:
  engine::Ref<OrvaneThemeAsset> currentTheme_;
};

}  // namespace Orvn
