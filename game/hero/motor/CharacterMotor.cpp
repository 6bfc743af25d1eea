/*
 * Turns ground sensing, slope, boosts and settings into one forward speed per physics step.
 * FixedUpdate refreshes the end-of-path flag and the slope angle, then either drives the body or
 * keeps its momentum along the path, and ages the boosts last, so a boost still counts in the step
 * where it runs out. No ground cast happens here: the sensors' stored results are read, and the
 * skates refresh those in their own Update.
 */
#include "game/hero/motor/CharacterMotor.h"

#include <algorithm>

#include "engine/haptics/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

using namespace engine;

namespace Orvn {

void CharacterMotor::Settings::Read(FieldReader& r) {
  r.Optional("baseMoveSpeed", baseMoveSpeed);
  r.Optional("speedIncreaseFactor", speedIncreaseFactor);
  r.Optional("speedDecreaseFactor", speedDecreaseFactor);
  r.Optional("maxSpeed", maxSpeed);
  r.Optional("slopeBonusMultiplier", slopeBonusMultiplier);
}

const CharacterMotor::Settings& CharacterMotor::settings() const {
  static const Settings defaults;
  return settingsRecord ? *settingsRecord : defaults;
}

// The motor's ground mask replaces whatever mask each sensor had, so all of them look for the same
// ground.
void CharacterMotor::Awake() {
  baseMoveSpeed.Value(settings().baseMoveSpeed);
  for (auto& check : groundChecks)
    if (GroundCheck* g = check.Get()) g->WhatIsGround = groundLayers;
  rigidbody = gameObject().GetComponent<engine::Rigidbody>();
  speedBoosts.reserve(8);  // a pad's boost mid-ride takes room made here
}

void CharacterMotor::Start() {
  CurrentSpeed(0.0f);
  targetSpeed = settings().baseMoveSpeed;
  std::string loop = skatingLoopSfx.Value();
  if (!loop.empty()) {
    // Silent until the motor sets its volume: grounded and driving.
    skatingSfx = AudioManager::Instance().Play(loop, 1.0f);
    skatingSfx.SetVolume(0.0f);
  }
}

// Keeps the plain and normalized speeds in step, so change the speed through here. The cap must be
// above zero. Extra speed can push the ratio past 1: 40 under a cap of 35 gives about 1.14.
void CharacterMotor::CurrentSpeed(float value) {
  currentSpeed.Value(value);
  currentSpeedNormalized.Value(value / MaxSpeed());
}

// One skate on the ramp layer is enough, whereas being grounded takes every skate.
bool CharacterMotor::IsOnRamp() const {
  return std::any_of(groundChecks.begin(), groundChecks.end(),
                     [&](const Ref<GroundCheck>& g) { return g && g->GroundLayer() == rampLayer; });
}

// The dot product of two unit vectors is the cosine of the angle between them, and cos 60° is 0.5.
bool CharacterMotor::IsHeldByTrack() const {
  SplineTracker* t = splineProjector.Get();
  return t && t->applyPosition() && glm::dot(transform().up(), Vec3::up) < 0.5f;
}

bool CharacterMotor::IsGrounded() const {
  return std::all_of(groundChecks.begin(), groundChecks.end(),
                     [](const Ref<GroundCheck>& g) { return g && g->IsGrounded(); });
}

// Unfreezing restores no speed: the motor builds up again from zero.
void CharacterMotor::Freeze(bool freeze) {
  if (freeze) ResetSpeedValues();
  if (engine::Rigidbody* body = rigidbody.Get()) body->SetIsKinematic(freeze);
}

void CharacterMotor::ResetSpeedValues() {
  extraSpeed_ = 0.0f;
  CurrentSpeed(0.0f);
  targetSpeed = 0.0f;
}

// The timer is refilled before the duplicate test, so adding a boost already held restarts it
// without a second entry or another haptic tap.
void CharacterMotor::AddSpeedBoost(const SpeedBoostPtr& boost) {
  if (!boost) return;
  boost->TimeRemaining = boost->Duration();
  if (HasSpeedBoost(boost)) return;
  Haptics::Instance().Play(HapticTypes::LightImpact);
  speedBoosts.push_back(boost);
}

bool CharacterMotor::HasSpeedBoost(const SpeedBoostPtr& boostKey) const {
  return std::find(speedBoosts.begin(), speedBoosts.end(), boostKey) != speedBoosts.end();
}

void CharacterMotor::RemoveSpeedBoost(const SpeedBoostPtr& boostKey) { std::erase(speedBoosts, boostKey); }

void CharacterMotor::React(Vector3 velocity) {
  if (engine::Rigidbody* body = rigidbody.Get()) body->SetVelocity(velocity);
}

void CharacterMotor::FixedUpdate() {
  CheckIfReachedEndOfSpline();
  // Positive when the nose points downhill.
  groundAngle = -SignedAngle(transform().up(), Vec3::up, transform().right());
  const bool grounded = IsGrounded();
  // Set ahead of the early return below, so a motor that has just been disabled also goes silent.
  skatingSfx.SetVolume(grounded && isEnabled_ ? 0.3f : 0.0f);
  if (!isEnabled_) {
    CurrentSpeed(0.0f);
    return;
  }
  if (grounded && !IsOnRamp()) {
    UpdateMotorMovement();
    skatingSfx.SetPitch(Mathf::Lerp(0.4f, 1.4f, currentSpeedNormalized.Value()));
  } else {
    KeepVelocityAlongPath();
  }
  UpdateSpeedBoosts();
}

void CharacterMotor::CheckIfReachedEndOfSpline() {
  // Without a tracker the flag keeps its last value.
  if (SplineTracker* t = splineProjector.Get()) ReachedEndOfSpline(t->percent() > 0.99);
}

void CharacterMotor::UpdateMotorMovement() {
  engine::Rigidbody* body = rigidbody.Get();
  if (ReachedEndOfSpline()) {
    if (body) body->SetVelocity(Vec3::zero);
    return;
  }
  const float dt = Time::deltaTime();
  const Settings& s = settings();
  // Closes a share of the gap each step: with dt 0.02 the share is 0.08, so 15 heading for 20
  // becomes 15.4.
  baseMoveSpeed.Value(Mathf::Lerp(baseMoveSpeed.Value(), targetBaseSpeed.Value(), 4.0f * dt));
  // Uphill angles are negative and give no bonus, so a climb never lowers the target. With a
  // multiplier of 0.65, 20 degrees downhill adds 13.
  const float slopeBonus = std::max(groundAngle * s.slopeBonusMultiplier, 0.0f);
  float boostSum = 0.0f;
  for (const SpeedBoostPtr& b : speedBoosts) boostSum += b->BoostAmount();
  // Extra speed is added after the clamp so that it can pass the cap: 15 + 10 + 13 is cut to 35,
  // and an extra 5 makes 40.
  targetSpeed = Mathf::Clamp(baseMoveSpeed.Value() + boostSum + slopeBonus, 0.0f, MaxSpeed()) + extraSpeed_;
  const float rate = targetSpeed < CurrentSpeed() ? s.speedDecreaseFactor : s.speedIncreaseFactor;
  // A kinematic body is held at zero, so no speed builds up while frozen.
  CurrentSpeed(body && body->isKinematic() ? 0.0f : Mathf::Lerp(CurrentSpeed(), targetSpeed, rate * dt));
  if (body) body->SetVelocity(transform().forward() * CurrentSpeed());
}

void CharacterMotor::KeepVelocityAlongPath() {
  engine::Rigidbody* body = rigidbody.Get();
  SplineTracker* t = splineProjector.Get();
  if (!body || body->isKinematic() || !t || !t->applyPosition()) return;
  // The track turns the body's motion along itself (there is no contact solver to do it):
  // what the body keeps is its speed along the path, gravity's pull included.
  const Vector3 forward = transform().forward();
  // Sideways motion is dropped, and a body sliding backwards stops instead of reversing.
  body->SetVelocity(forward * std::max(0.0f, glm::dot(body->velocity(), forward)));
}

void CharacterMotor::UpdateSpeedBoosts() {
  const float dt = Time::deltaTime();
  for (const SpeedBoostPtr& b : speedBoosts) b->TimeRemaining -= dt;
  std::erase_if(speedBoosts, [](const SpeedBoostPtr& b) { return b->TimeRemaining <= 0.0f; });
}

}  // namespace Orvn
