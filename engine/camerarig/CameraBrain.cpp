/*
 * Follows the highest-priority virtual camera outside a mixer and eases this object's transform to
 * it when the choice changes.
 */
#include "engine/camerarig/CameraBrain.h"

#include "engine/time/Time.h"

namespace engine {

void CameraBrain::LateUpdate() {
  VirtualCamera* best = nullptr;
  // On equal priority the later one in the list wins.
  for (VirtualCamera* v : VirtualCamera::All())
    if (!v->IsChildOfMixer() && (!best || v->priority >= best->priority)) best = v;
  float dt = Time::deltaTime();
  if (!best) return;
  if (best != active_.Get()) {
    if (active_ && defaultBlendSeconds > 0.0f) {
      blendFrom_ = active_;
      // Blends from the last output, so interrupting a blend causes no jump.
      blendStart_ = output_;
      blendElapsed_ = 0.0f;
    }
    active_ = best;
  }
  CameraState target = best->UpdateState(dt);
  if (blendFrom_ && blendElapsed_ < defaultBlendSeconds) {
    blendElapsed_ += dt;
    float t = Mathf::Clamp01(blendElapsed_ / defaultBlendSeconds);
    // Smoothstep: 0.25 becomes about 0.16, 0.5 stays 0.5.
    t = t * t * (3.0f - 2.0f * t);
    output_ = BlendStates(blendStart_, target, t);
  } else {
    blendFrom_.Reset();
    output_ = target;
  }
  transform().SetPositionAndRotation(output_.position, output_.rotation);
}

}  // namespace engine
