#pragma once
// Keeps a material's named colour on a shared colour variable: every write of the variable
// sets Color, at once or as a tween from the colour the material shows now. A new colour
// during a tween stops it where it is and tweens on from there.
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseVariable.h"

namespace Orvn {

class MaterialColorPropertySetter : public engine::Component {
 public:
  engine::Material* material = nullptr;
  std::string colorPropertyName;
  bool animate = false;
  float animationDuration = 2.0f;
  engine::Ref<BaseVariable<engine::Color>> targetValue;
  engine::Tween animation;
  engine::Color color{0, 0, 0, 0};

  const engine::Color& Color() const { return color; }
  void Color(const engine::Color& c);
  void UpdateMaterial();
  void TargetValueChanged();
  void AnimationCompletedCallback() { animation = {}; }

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "MaterialColorPropertySetter"; }
};

}  // namespace Orvn
