#pragma once
// On the real camera's object: after every frame it shows the live top-level virtual
// camera of highest priority (the latest enabled wins a tie), blending over
// `defaultBlendSeconds` with ease-in-out when the choice changes.
#include "engine/camerarig/VirtualCamera.h"

namespace engine {

class CameraBrain : public Component {
 public:
  float defaultBlendSeconds = 0.5f;

  void LateUpdate() override;
  VirtualCamera* ActiveCamera() const { return active_.Get(); }
  bool IsBlending() const { return blendFrom_ && blendElapsed_ < defaultBlendSeconds; }
  const CameraState& output() const { return output_; }
  std::string TypeName() const override { return "CameraBrain"; }

 private:
  Ref<VirtualCamera> active_;
  Ref<VirtualCamera> blendFrom_;
  CameraState blendStart_;
  float blendElapsed_ = 0.0f;
  CameraState output_;
};

}  // namespace engine
