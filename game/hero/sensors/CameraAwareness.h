#pragma once
// Senses colliders near it that its camera can see: one corner of a collider's
// bounds inside the view, with nothing of CameraBlockingLayers in between, is
// enough. The sensed component is the collider (the engine's transforms are not
// components).
#include "engine/render/Camera.h"
#include "game/hero/sensors/AwarenessComponentBase.h"

namespace Orvn {

class CameraAwareness : public AwarenessComponentBase {
 public:
  float DetectionRange = 5.0f;
  engine::LayerMask CameraBlockingLayers = engine::LayerMask::Nothing();
  engine::Ref<engine::Camera> Cam;

  void Awake() override;
  std::string TypeName() const override { return "CameraAwareness"; }

 protected:
  void Sense() override;
};

}  // namespace Orvn
