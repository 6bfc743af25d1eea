#pragma once
// The hero's speed model. Every physics step it sets the body's velocity along the
// hero's forward direction from a base speed that eases toward the level's speed,
// a downhill bonus, timed boosts and a cap, plus extra speed added past the cap.
// It drives only while enabled and with ground under every skate; airborne or on a
// ramp the body keeps its momentum and only the boost timers run.
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplineTracker.h"
#include "game/core/BaseReference.h"
#include "game/hero/HeroLayers.h"
#include "game/hero/motor/GroundCheck.h"
#include "game/hero/motor/SpeedBoost.h"
#include "game/hero/propulsion/IPropelBehavior.h"

namespace Orvn {

class CharacterMotor : public engine::Component, public IPropelBehavior {
 public:
  struct Settings {
    float baseMoveSpeed = 15.0f;
    float speedIncreaseFactor = 10.0f;
    float speedDecreaseFactor = 7.5f;
    float maxSpeed = 35.0f;  // kept for content; the cap is the motor's maxMoveSpeed
    float slopeBonusMultiplier = 0.65f;
    void Read(engine::FieldReader& r);
  };

  BaseReference<float> baseMoveSpeed;
  BaseReference<float> targetBaseSpeed{15.0f};
  BaseReference<float> maxMoveSpeed{35.0f};
  std::vector<engine::Ref<GroundCheck>> groundChecks;
  engine::Ref<engine::SplineTracker> splineProjector;
  BaseReference<bool> reachedEndOfSpline;
  engine::LayerMask groundLayers = engine::LayerMask::Everything();
  int rampLayer = HeroLayers::Ramp;
  float groundAngle = 0.0f;
  float targetSpeed = 0.0f;
  BaseReference<float> currentSpeed;
  BaseReference<float> currentSpeedNormalized;
  BaseReference<std::string> skatingLoopSfx;
  engine::SoundVoice skatingSfx;
  std::vector<SpeedBoostPtr> speedBoosts;
  engine::Ref<engine::Rigidbody> rigidbody;
  // The game settings' motor record; the defaults of a new record when none is set.
  const Settings* settingsRecord = nullptr;

  float BaseMoveSpeed() const { return baseMoveSpeed.Value(); }
  float MaxSpeed() const { return maxMoveSpeed.Value(); }
  const Settings& settings() const;
  engine::SplineTracker* tracker() const { return splineProjector.Get(); }
  bool ReachedEndOfSpline() const { return reachedEndOfSpline.Value(); }
  void ReachedEndOfSpline(bool value) { reachedEndOfSpline.Value(value); }
  bool IsOnRamp() const;
  // Whether the track holds the hero where the downward ground cast cannot see it: pitched
  // or rolled past 60 degrees (a loop's upper part) while the tracker keeps it on the path.
  bool IsHeldByTrack() const;
  bool IsGrounded() const;
  float GroundAngle() const { return groundAngle; }
  engine::SoundVoice skatingAudio() const { return skatingSfx; }
  float ExtraSpeed() const { return extraSpeed_; }
  void ExtraSpeed(float value) { extraSpeed_ = value; }
  float CurrentSpeed() const { return currentSpeed.Value(); }
  void CurrentSpeed(float value);
  bool IsEnabled() const { return isEnabled_; }
  void IsEnabled(bool value) { isEnabled_ = value; }
  engine::Rigidbody* Rigidbody() const { return rigidbody.Get(); }

  void SetMotorEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
  void Freeze(bool freeze);
  void ResetSpeedValues();
  // The base speed starts at the level's own (it eases towards it while riding), so a ride
  // never begins at the speed the previous level ended on.
  void ResetBaseSpeed() { baseMoveSpeed.Value(targetBaseSpeed.Value()); }
  void AddSpeedBoost(const SpeedBoostPtr& boost);
  bool HasSpeedBoost(const SpeedBoostPtr& boostKey) const;
  void RemoveSpeedBoost(const SpeedBoostPtr& boostKey);
  void ClearSpeedBoosts() { speedBoosts.clear(); }
  void React(engine::Vector3 velocity) override;

  void CheckIfReachedEndOfSpline();
  void UpdateMotorMovement();
  void UpdateSpeedBoosts();
  // Off the motor's drive but on the path (a ramp, a loop's top): the velocity follows the path.
  void KeepVelocityAlongPath();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  std::string TypeName() const override { return "CharacterMotor"; }

 private:
  float extraSpeed_ = 0.0f;
  bool isEnabled_ = false;
};

}  // namespace Orvn
