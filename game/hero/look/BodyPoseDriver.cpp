/*
 * Turns animator parameters into bone positions and rotations each frame. LateUpdate reads the
 * parameters, eases lean, crouch and hip height towards their targets, then sets the hips, spine,
 * head and arms. The eased values and the jump timer persist between frames, so these parts blend
 * into a new pose instead of snapping.
 */
#include "game/hero/look/BodyPoseDriver.h"

#include <cmath>
#include <cstring>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Orvn {

using namespace engine;

const Quaternion& BodyPoseDriver::EulerMemo::Get(float x, float y, float z) {
  const float now[3] = {x, y, z};
  if (!valid || std::memcmp(now, angles, sizeof now) != 0) {
    std::memcpy(angles, now, sizeof now);
    turn = Euler(x, y, z);
    valid = true;
  }
  return turn;
}

void BodyPoseDriver::LateUpdate() {
  Animator* a = animator.Get();
  if (!a || !hips) return;
  const float dt = Time::deltaTime();
  const float t = Time::time();
  // Consuming the trigger makes one request start one jump of 0.6 s; a new request midway restarts
  // the timer.
  if (a->ConsumeTrigger("Jump")) jumpTimer_ = 0.6f;
  jumpTimer_ = std::max(0.0f, jumpTimer_ - dt);
  const bool dancing = a->GetBool("Dancing");
  const bool braking = a->currentState() == "Breaking" && a->stateTime() < 2.0f;
  const float speed = a->GetFloat("SpeedBlend");
  // Half a sine wave over the jump: 0 at the start, 1 with 0.3 s left, and 0 again at the end.
  const float jump = jumpTimer_ > 0.0f ? std::sin(jumpTimer_ / 0.6f * Mathf::PI) : 0.0f;

  float targetLean = braking ? -18.0f : dancing ? 0.0f : Mathf::Lerp(8.0f, 30.0f, speed);
  lean_ = Mathf::Lerp(lean_, targetLean, 8.0f * dt);
  crouch_ = Mathf::Lerp(crouch_, a->GetBool("Grounded") && !dancing ? 0.25f + 0.15f * speed : 0.0f, 6.0f * dt);

  // The hips sit as high as the legs allow over the feet: a split when the skates spread.
  float height = restHipsHeight - crouch_ + 0.35f * jump;
  Transform* root = hips->parent();
  if (root && leftFootTarget && rightFootTarget) {
    Vector3 l = root->InverseTransformPoint(leftFootTarget->position());
    Vector3 r = root->InverseTransformPoint(rightFootTarget->position());
    float dx = std::max(std::fabs(l.x), std::fabs(r.x)) - hipHalfWidth;
    float dz = std::max(std::fabs(l.z), std::fabs(r.z));
    float footY = 0.5f * (l.y + r.y);
    float legs = 0.97f * legLength;
    // Pythagoras with the leg as hypotenuse: legs of 1.94 (0.97 of 2) and feet 1.2 out past the
    // hip allow sqrt(3.76 - 1.44), about 1.52, above the feet. The floor of 0.04 keeps the root
    // defined when the feet are out of reach, leaving 0.2.
    float vertical = std::sqrt(std::max(0.04f, legs * legs - dx * dx - dz * dz));
    height = std::min(height, footY + vertical);
  }
  // A negative height, as at the start, is replaced outright, so the first frame does not ease up
  // from -1.
  hipsHeight_ = hipsHeight_ < 0.0f ? height : Mathf::Lerp(hipsHeight_, height, 12.0f * dt);
  float sway = dancing ? std::sin(t * 6.0f) * 0.12f : 0.0f;
  hips->SetLocalPositionAndRotation({sway, hipsHeight_, 0}, hipsTurn_.Get(0, dancing ? std::sin(t * 3.0f) * 20.0f : 0.0f, 0));

  if (spine) spine->SetLocalRotation(spineTurn_.Get(lean_, 0, dancing ? std::sin(t * 6.0f) * 10.0f : 0.0f));
  if (head) head->SetLocalRotation(headTurn_.Get(-lean_ * 0.6f, 0, 0));

  // Arms out for balance, further with speed; up when jumping or dancing; forward when braking.
  float out = 25.0f + 35.0f * speed;
  float pitch = braking ? -70.0f : 0.0f;
  if (dancing) {
    out = 150.0f + std::sin(t * 8.0f) * 20.0f;
  } else if (jump > 0.0f) {
    out = Mathf::Lerp(out, 160.0f, jump);
  }
  if (leftUpperArm) leftUpperArm->SetLocalRotation(leftArmTurn_.Get(pitch, 0, -out));
  if (rightUpperArm) rightUpperArm->SetLocalRotation(rightArmTurn_.Get(pitch, 0, out));
  float bend = dancing ? 40.0f + std::sin(t * 8.0f + 1.0f) * 30.0f : 15.0f;
  // Both forearms get the same angles, so they can share one memo and the second call reuses the
  // first's result.
  if (leftForearm) leftForearm->SetLocalRotation(forearmTurn_.Get(-bend, 0, 0));
  if (rightForearm) rightForearm->SetLocalRotation(forearmTurn_.Get(-bend, 0, 0));
}

}  // namespace Orvn
