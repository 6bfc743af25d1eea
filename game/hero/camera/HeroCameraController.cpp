/*
 * Eases two blend values toward targets and writes them as mixer weights. The two blend setters
 * store targets, so their effect shows from the next Update on and builds up over several frames.
 * The follow and snap calls reach the child cameras at once instead.
 */
#include "game/hero/camera/HeroCameraController.h"

#include "engine/time/Time.h"

namespace Orvn {

using engine::Mathf::InverseLerp;
using engine::Mathf::Lerp;

void HeroCameraController::SetSpeedBlendTarget(float speedBlend) { speedBlendTarget = speedBlendCurve.Evaluate(speedBlend); }

// An angle of 5 degrees gives a blend target of 0.5, and 10 degrees gives the full slope framing.
void HeroCameraController::SetGroundAngle(float groundAngle) { targetSlopeBlend = InverseLerp(0.0f, 10.0f, groundAngle); }

void HeroCameraController::SetFollowTarget(engine::Transform* target) {
  for (auto& mixer : vFollowSpeedCameraMixers)
    if (mixer)
      for (engine::VirtualCamera* child : mixer->ChildCameras()) child->follow = target;
}

void HeroCameraController::SnapToTarget() {
  for (auto& mixer : vFollowSpeedCameraMixers)
    if (mixer)
      for (engine::VirtualCamera* child : mixer->ChildCameras()) child->Snap();
}

void HeroCameraController::Update() {
  const float dt = engine::Time::deltaTime();
  // Closes a share of the remaining gap: a 0.02 second frame covers 6 percent of it.
  currentSpeedBlend = Lerp(currentSpeedBlend, speedBlendTarget, 3.0f * dt);
  for (auto& mixer : vFollowSpeedCameraMixers)
    if (mixer) {
      // The two weights add up to 1.
      mixer->SetWeight(0, 1.0f - currentSpeedBlend);
      mixer->SetWeight(1, currentSpeedBlend);
    }
  currentSlopeBlend = Lerp(currentSlopeBlend, targetSlopeBlend, 3.0f * dt);
  if (vFollowSlopeAndRegularMixer) {
    vFollowSlopeAndRegularMixer->SetWeight(0, 1.0f - currentSlopeBlend);
    vFollowSlopeAndRegularMixer->SetWeight(1, currentSlopeBlend);
  }
}

}  // namespace Orvn
