#pragma once
// A picture: an icon (sprite) name tinted by a colour, optionally filled only in part
// (progress rings, timers). With no icon it is a plain tinted rectangle.
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Component {
 public:
  std::string sprite;
  Color color = Colors::white;
  FillMethod fillMethod = FillMethod::Horizontal;
  // When set, the drawn colour is `color` times the material's "_TintColor", its alpha times
  // the material's "_Intensity" (a glow that follows a shared value through the material).
  // Materials outlive the interface.
  const Material* material = nullptr;
  // Whether clicks stop at this image (a backdrop behind a pop-up blocks the screen below).
  bool raycastTarget = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

  std::string TypeName() const override { return "Image"; }

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
