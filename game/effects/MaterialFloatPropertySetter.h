#pragma once
// Keeps a material's named float on a shared float variable plus an offset, at once or as a
// tween from the value the material holds now.
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseVariable.h"

namespace Orvn {

class MaterialFloatPropertySetter : public engine::Component {
 public:
  engine::Material* material = nullptr;
  std::string colorPropertyName;  // the float property's name
  bool animate = false;
  float animationDuration = 2.0f;
  engine::Ref<BaseVariable<float>> targetValue;
  float targetValueOffset = 0.0f;
  engine::Tween animation;

  // The material's float (0 without a material).
  float Value() const;
  void Value(float v);
  void TargetValueChanged();
  void AnimationCompletedCallback() { animation = {}; }

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "MaterialFloatPropertySetter"; }
};

}  // namespace Orvn
