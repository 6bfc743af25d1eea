#pragma once
// Turns the first finger's sideways movement this frame into the skates' input.
// The camera maps screen pixels to world units at depth 0, so it is expected to be
// orthographic (a perspective camera maps every pixel at depth 0 to one point).
// On a desk the steering keys drag too: Right spreads the skates as a drag to the
// right would, Left closes them, at a steady rate while held.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "game/hero/control/SkatesController.h"

namespace Orvn {

class CharacterPlayerInput : public engine::Component {
 public:
  engine::Ref<SkatesController> controller;
  // The touch input's camera; the main camera when none is set.
  engine::Ref<engine::Camera> mainCam;
  // How far a held steering key moves the split (0 closed .. 1 spread) per second of game time.
  float keySplitPerSecond = 3.0f;

  float controllerInputSensitivity() const;

  void Awake() override;
  void Update() override;
  std::string TypeName() const override { return "CharacterPlayerInput"; }
};

}  // namespace Orvn
