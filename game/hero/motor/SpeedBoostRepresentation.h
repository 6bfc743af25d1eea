#pragma once
// A boost pad's look and sound: its material glows while a skate is on it. Both
// skates may enter the same pad; the sound plays once because entering tests
// whether the group is already playing.
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class SpeedBoostRepresentation : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> mRender;
  std::string shaderFloatPropertyKey;
  float defaultValue = -0.15f;
  float activeValue = 1.0f;
  BaseReference<std::string> boostSfx;

  void HeroEnter();
  void HeroExit();

  void Awake() override;
  void OnEnable() override;
  std::string TypeName() const override { return "SpeedBoostRepresentation"; }

 private:
  void SetFloat(float value);
};

}  // namespace Orvn
