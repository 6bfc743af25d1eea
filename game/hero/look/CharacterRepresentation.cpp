/*
 * Finds the animator and the leg IK, ties the feet to their attach points and turns calls about
 * riding, jumping, dancing and braking into animator changes. Setup takes one of two paths: an IK
 * component already present is configured at once, while a newly added one is configured by a
 * routine 0.1 s later. Attach points can be set before or after that, because they are stored here
 * as well as passed to the controller.
 */
#include "game/hero/look/CharacterRepresentation.h"

#include "engine/scene/GameObject.h"

namespace Orvn {

namespace {
constexpr std::string_view kJumpTrigger = "Jump";
}

void CharacterRepresentation::SetUpIkController() {
  if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>(true);
  // The jump's trigger exists, unset, from the start: the first jump of a ride adds no entry.
  if (engine::Animator* a = animator.Get()) a->ResetTrigger(kJumpTrigger);
  if (!ikController) ikController = gameObject().GetComponent<engine::LegIK>();
  if (ikController) {
    SetUpInitialIkValues();
  } else {
    // Assigned before the routine starts, so foot targets set during the wait already reach the
    // new controller.
    ikController = &gameObject().AddComponent<engine::LegIK>();
    StartRoutine(InitializeLaterIE());
  }
}

engine::Routine CharacterRepresentation::InitializeLaterIE() {
  co_await engine::WaitSeconds(0.1f);
  InitializeIkController();
}

// Fetches the controller again because it may be gone after the wait. Bones are searched from the
// animator's object, or from this one without an animator.
void CharacterRepresentation::InitializeIkController() {
  engine::LegIK* ik = ikController.Get();
  if (!ik) return;
  engine::Transform& bones = animator ? animator->transform() : transform();
  ik->DetectReferences(bones);
  SetUpInitialIkValues();
}

void CharacterRepresentation::SetUpInitialIkValues() {
  engine::LegIK* ik = ikController.Get();
  if (!ik) return;
  for (auto* leg : {&ik->leftLeg, &ik->rightLeg}) {
    leg->positionWeight = 1.0f;
    leg->relativePositionWeight = 1.0f;
  }
  // A missing attach point leaves the leg's present target alone, whereas the setters below pass
  // null on as well.
  if (leftFootAttachPoint) ik->leftLeg.target = leftFootAttachPoint;
  if (rightFootAttachPoint) ik->rightLeg.target = rightFootAttachPoint;
}

void CharacterRepresentation::SetLeftFootAttachPoint(engine::Transform* t) {
  leftFootAttachPoint = t;
  if (ikController) ikController->leftLeg.target = t;
}

void CharacterRepresentation::SetRightFootAttachPoint(engine::Transform* t) {
  rightFootAttachPoint = t;
  if (ikController) ikController->rightLeg.target = t;
}

void CharacterRepresentation::PlayDanceAnimation() {
  if (animator) animator->SetBool(DancingAnimatorBoolKey, true);
}

void CharacterRepresentation::PlayIdleAnimation() {
  if (animator) animator->SetBool(DancingAnimatorBoolKey, false);
}

void CharacterRepresentation::TriggerJump() {
  if (animator) animator->SetTrigger(kJumpTrigger);
}

void CharacterRepresentation::SetSpeedBlend(float blend) {
  if (animator) animator->SetFloat(SpeedAnimatorBlendKey, blend);
}

float CharacterRepresentation::GetSpeedBlendValue() const {
  return animator ? animator->GetFloat(SpeedAnimatorBlendKey) : 0.0f;
}

void CharacterRepresentation::SetGrounded(bool value) {
  if (animator) animator->SetBool(GroundedAnimatorBoolKey, value);
}

// A weight of 0.5 gives both legs a reach of 0.1; without a root node on the IK the call does
// nothing.
void CharacterRepresentation::SetIkLegChainReach(float weight) {
  engine::LegIK* ik = ikController.Get();
  if (!ik || !ik->rootNode) return;
  float reach = engine::Mathf::Lerp(0.0f, 0.2f, weight);
  ik->leftLeg.reach = reach;
  ik->rightLeg.reach = reach;
}

void CharacterRepresentation::PlayBreakAnimation(std::function<void()> callback) {
  StartRoutine(BreakIE(std::move(callback)));
}

// Takes the callback by value because the coroutine outlives the call that started it. Without an
// animator the callback still comes after the wait.
engine::Routine CharacterRepresentation::BreakIE(std::function<void()> callback) {
  if (animator) animator->Play("Breaking");
  // Matches the 2 seconds for which BodyPoseDriver holds its braking pose; change both together.
  co_await engine::WaitSeconds(2.0f);
  if (callback) callback();
}

}  // namespace Orvn
