#pragma once
// Poses the primitive body from its animator every frame, before the leg IK pins
// the feet: lean with speed, crouch when grounded, a dance, a jump, the braking
// pose, and hips that drop into a split as the feet spread.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace Orvn {

class BodyPoseDriver : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> hips, spine, head, leftUpperArm, rightUpperArm, leftForearm, rightForearm;
  engine::Ref<engine::Transform> leftFootTarget, rightFootTarget;
  float restHipsHeight = 2.45f;
  float legLength = 2.0f;
  float hipHalfWidth = 0.18f;

  void LateUpdate() override;
  std::string TypeName() const override { return "BodyPoseDriver"; }

 private:
  float jumpTimer_ = 0.0f;
  float lean_ = 0.0f;
  float crouch_ = 0.0f;
  float hipsHeight_ = -1.0f;
};

}  // namespace Orvn
