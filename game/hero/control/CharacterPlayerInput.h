#pragma once
// Turns the first finger's sideways movement this frame into the skates' input.
// The camera maps screen pixels to world units at depth 0, so it is expected to be
// orthographic (a perspective camera maps every pixel at depth 0 to one point).
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "game/hero/control/SkatesController.h"

namespace Orvn {

class CharacterPlayerInput : public engine::Component {
 public:
  engine::Ref<SkatesController> controller;
  // The touch input's camera; the main camera when none is set.
  engine::Ref<engine::Camera> mainCam;

  float controllerInputSensitivity() const;

  void Awake() override;
  void Update() override;
  std::string TypeName() const override { return "CharacterPlayerInput"; }
};

}  // namespace Orvn
