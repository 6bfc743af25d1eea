/*
 * Ties an animator, a leg IK controller and two foot attach points together, and skips the work of
 * an animator or controller that is absent. Start runs the setup, and a body whose IK is added
 * there gets its bones only after a short wait. Animation calls go through animator state, which
 * BodyPoseDriver reads to pose the body.
 */
#pragma once
// The hero's visible body: drives its animator and pins its feet to the skates
// through the leg IK.
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/animation/LegIK.h"
#include "engine/scene/Component.h"

namespace Orvn {

class CharacterRepresentation : public engine::Component {
 public:
  // BodyPoseDriver reads these keys as literals of its own, so renaming one here needs the same
  // change there.
  static constexpr const char* DancingAnimatorBoolKey = "Dancing";
  static constexpr const char* GroundedAnimatorBoolKey = "Grounded";
  static constexpr const char* SpeedAnimatorBlendKey = "SpeedBlend";

  // When empty, SetUpIkController fills these two: the animator from the children, the IK from
  // this object.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::LegIK> ikController;
  // The two offsets are only stored and handed out; no method of this class applies them.
  engine::Vector3 positionOffset{0.0f};
  engine::Vector3 feetSnapOffset{0.0f, 0.55f, -0.475f};
  engine::Ref<engine::Transform> leftFootAttachPoint, rightFootAttachPoint;

  engine::Animator* Animator() const { return animator.Get(); }
  engine::LegIK* IkController() const { return ikController.Get(); }
  const engine::Vector3& PositionOffset() const { return positionOffset; }
  const engine::Vector3& FeetSnapOffset() const { return feetSnapOffset; }

  void Start() override { SetUpIkController(); }
  void SetUpIkController();
  void SetUpInitialIkValues();
  void InitializeIkController();
  void SetLeftFootAttachPoint(engine::Transform* t);
  void SetRightFootAttachPoint(engine::Transform* t);
  void PlayDanceAnimation();
  void PlayIdleAnimation();
  void PlayBreakAnimation(std::function<void()> callback = {});
  void TriggerJump();
  void SetSpeedBlend(float blend);
  float GetSpeedBlendValue() const;
  void SetGrounded(bool value);
  void SetIkLegChainReach(float weight);
  std::string TypeName() const override { return "CharacterRepresentation"; }

 private:
  engine::Routine InitializeLaterIE();
  engine::Routine BreakIE(std::function<void()> callback);
};

}  // namespace Orvn
