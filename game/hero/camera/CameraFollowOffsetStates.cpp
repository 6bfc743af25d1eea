/*
 * Each frame moves the camera's offset a fraction of the remaining way to the chosen state's, so
 * it slows as it gets near.
 */
#include "game/hero/camera/CameraFollowOffsetStates.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Orvn {

void CameraFollowOffsetStates::Start() { camera_ = gameObject().GetComponent<engine::VirtualCamera>(); }

void CameraFollowOffsetStates::Update() {
  engine::VirtualCamera* cam = camera_.Get();
  // CurrentState can be set from outside, so an index without a state leaves the offset as it is.
  if (!cam || CurrentState < 0 || CurrentState >= static_cast<int>(states.size())) return;
  // At speed 10 and a 0.02 s frame f is 0.2, so an offset of 5 heading for 10 goes to 6.
  const float f = engine::Time::deltaTime() * transitionSpeed;
  const engine::Vector3& target = states[static_cast<size_t>(CurrentState)].followOffset;
  cam->followOffset = {engine::Mathf::Lerp(cam->followOffset.x, target.x, f),
                       engine::Mathf::Lerp(cam->followOffset.y, target.y, f),
                       engine::Mathf::Lerp(cam->followOffset.z, target.z, f)};
}

}  // namespace Orvn
