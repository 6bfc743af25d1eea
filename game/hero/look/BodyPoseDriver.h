#pragma once
// Poses the primitive body from its animator every frame, before the leg IK pins
// the feet: lean with speed, crouch when grounded, a dance, a jump, the braking
// pose, and hips that drop into a split as the feet spread.
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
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
  // The last turn one bone was given, from Euler angles: a bone that holds its pose (the
  // forearms, the hips while not dancing) costs a compare instead of a conversion. Compared
  // bit for bit, so -0 and 0 (which turn differently in the last bit) never share a result.
  struct EulerMemo {
    float angles[3] = {0.0f, 0.0f, 0.0f};
    engine::Quaternion turn{1, 0, 0, 0};
    bool valid = false;
    const engine::Quaternion& Get(float x, float y, float z);
  };
  EulerMemo hipsTurn_, spineTurn_, headTurn_, leftArmTurn_, rightArmTurn_, forearmTurn_;

  float jumpTimer_ = 0.0f;
  float lean_ = 0.0f;
  float crouch_ = 0.0f;
  float hipsHeight_ = -1.0f;
};

}  // namespace Orvn
