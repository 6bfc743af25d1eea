/*
 * Runs one skate: each frame it refreshes the ground hit, then compares it with the remembered pad
 * to decide on entering or leaving. The cast has to come first, or the pad would be judged on the
 * previous frame's ground. The same component mounts the look on its holder and switches the
 * look's mask and trail, which does nothing while no look is set.
 */
#include "game/hero/motor/RollerSkateCore.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace Orvn {

void RollerSkateCore::Awake() {
  if (!groundCheck) groundCheck = gameObject().GetComponent<GroundCheck>();
}

void RollerSkateCore::Update() {
  if (GroundCheck* g = groundCheck.Get()) g->CheckGround();
  HandleSpeedBoosts();
}

bool RollerSkateCore::IsGrounded() const { return groundCheck && groundCheck->IsGrounded(); }
float RollerSkateCore::GroundAngle() const { return groundCheck ? groundCheck->GroundAngle() : 0.0f; }
int RollerSkateCore::GroundLayer() const { return groundCheck ? groundCheck->GroundLayer() : -1; }

void RollerSkateCore::HandleSpeedBoosts() {
  // A missing sensor or missing ground gives -1, so a match with a real layer means groundCheck
  // can be followed below.
  if (GroundLayer() == speedBoostLayer) {
    Collider* hit = groundCheck->GroundHit().collider.Get();
    SpeedBoostRepresentation* pad = hit ? hit->gameObject().GetComponent<SpeedBoostRepresentation>() : nullptr;
    if (!currentSpeedBoostRepresentation && pad) OnSpeedBoostEnter(*pad);
    return;
  }
  // Losing the ground also ends up here, so a skate that jumps off a pad leaves it.
  if (currentSpeedBoostRepresentation) OnSpeedBoostExit();
}

void RollerSkateCore::OnSpeedBoostEnter(SpeedBoostRepresentation& pad) {
  currentSpeedBoostRepresentation = &pad;
  pad.HeroEnter();
}

void RollerSkateCore::OnSpeedBoostExit() {
  if (SpeedBoostRepresentation* pad = currentSpeedBoostRepresentation.Get()) pad->HeroExit();
  currentSpeedBoostRepresentation.Reset();
}

Transform* RollerSkateCore::RepresentationHolder() const {
  Rigidbody* holder = representationHolder.Get();
  return holder ? &holder->transform() : nullptr;
}

void RollerSkateCore::SetRepresentation(RollerSkateRepresentation& look) {
  // Setting the look already worn must not destroy it, hence the comparison. A different old look
  // goes with its whole game object.
  if (RollerSkateRepresentation* old = representation.Get(); old && old != &look) scene().Destroy(old->gameObject());
  representation = &look;
  Transform* holder = RepresentationHolder();
  look.transform().SetParent(holder ? holder : &transform(), false);
  // Whatever pose the look came with is cleared, so it sits exactly on its holder.
  look.transform().SetLocalPositionAndRotation(Vec3::zero, QuaternionIdentity());
  look.transform().SetLocalScale(Vec3::one);
}

void RollerSkateCore::ResetRepresentationHolder() {
  Transform* holder = RepresentationHolder();
  if (!holder) return;
  holder->SetParent(&transform(), false);
  holder->SetLocalPositionAndRotation(Vec3::zero, QuaternionIdentity());
}

void RollerSkateCore::SetDepthMaskEnabled(bool isEnabled) {
  if (RollerSkateRepresentation* look = representation.Get())
    if (Transform* mask = look->DepthMask()) mask->gameObject().SetActive(isEnabled);
}

void RollerSkateCore::SetTrialEmission(bool emit) {
  if (RollerSkateRepresentation* look = representation.Get())
    if (TrailRenderer* trail = look->Trail()) {
      // Only the change from off to on plays the fade; repeated calls with true would otherwise
      // restart it. The test must stay ahead of the write to emitting.
      if (emit && !trail->emitting)
        if (GradentToAnimation* fade = look->trailFade.Get()) fade->Play();
      trail->emitting = emit;
      // Sparkles are switched only for a look that has a trail.
      if (engine::ParticleSystem* sparks = look->sparkles.Get()) sparks->emitting = emit;
    }
}

}  // namespace Orvn
