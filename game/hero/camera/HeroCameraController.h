#pragma once
// Films the run: blends a slow and a fast framing as the hero speeds up, and a
// regular and a slope framing as the hero pitches downhill.
#include <vector>

#include "engine/camerarig/VirtualCamera.h"
#include "engine/math/AnimationCurve.h"

namespace Orvn {

class HeroCameraController : public engine::Component {
 public:
  engine::Ref<engine::MixingCamera> vFollowSlopeAndRegularMixer;       // children: regular, slope
  std::vector<engine::Ref<engine::MixingCamera>> vFollowSpeedCameraMixers;  // each: slow, fast
  engine::AnimationCurve speedBlendCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float speedBlendTarget = 0.0f;
  float currentSpeedBlend = 0.0f;
  float targetSlopeBlend = 0.0f;
  float currentSlopeBlend = 0.0f;

  void SetSpeedBlendTarget(float speedBlend);
  void SetGroundAngle(float groundAngle);
  void SetFollowTarget(engine::Transform* target);
  // The framings jump to the hero on their next update, undamped: after the hero is put
  // back on the path, a damped follow would sweep up from under the road.
  void SnapToTarget();
  void Update() override;
  std::string TypeName() const override { return "HeroCameraController"; }
};

}  // namespace Orvn
