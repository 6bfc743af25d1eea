#pragma once
// The hero's hub. It offers the entry, update and exit operations of the hero's
// three states (grounded, airborne, dead) that the hero's flow graph calls, reacts
// to the volumes the skates enter and leave, kills, resets and revives the hero,
// swaps its body and skate looks, and feeds the animator, camera and haptics.
//
// It never switches states itself: it raises events and the graph decides. While
// IsDead is true it ignores every trigger and skips its per-frame work.
//
// Trigger handling runs in the physics phase, the per-frame work in the frame
// phase, and the end-of-level slide completes from the tween step.
#include <array>
#include <string>

#include "engine/animation/Ragdoll.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/BoundCallbacks.h"
#include "engine/levelgen/SegmentProjector.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/spline/ListenerList.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseReference.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/flow/screens/IHeroRunControls.h"
#include "game/hero/HeroLayers.h"
#include "game/hero/camera/HeroCameraController.h"
#include "game/hero/control/SkatesController.h"
#include "game/hero/core/ILandingCell.h"
#include "game/hero/look/CharacterRepresentation.h"
#include "game/hero/motor/CharacterMotor.h"
#include "game/hero/motor/RollerSkateCore.h"
#include "game/hero/motor/SpeedBoost.h"

class Collectable;

namespace Orvn {

class CharacterCore : public engine::Component, public engine::ITriggerListener, public IHeroRunControls {
 public:
  struct Settings {
    SpeedBoost::Settings boostSettings;
    void Read(engine::FieldReader& r) { r.Optional("boostSettings", boostSettings); }
  };

  static constexpr const char* kLevelCompleteTag = "LevelComplete";
  static constexpr const char* kEolmTag = "EOLM";
  static constexpr const char* kLandingCellTag = "LandingCell";
  static constexpr const char* kHazardTag = "Hazard";
  // Farther than this below the path counts as having fallen off it.
  static constexpr float kFallTolerance = 0.35f;
  // How hard the hero brakes in the end-of-level area, units per second per second.
  static constexpr float kEolmBrakeRate = 30.0f;

  engine::Ref<CurrencyAccountCollection> currencyAccounts;
  BaseReference<float> eolmMultiplier;
  engine::Ref<RollerSkateCore> rightRollerSkate, leftRollerSkate;
  engine::Ref<SkatesController> controller;
  engine::Ref<engine::SegmentProjector> projectedPlayer;
  engine::Ref<HeroCameraController> cameraController;
  engine::Ref<CharacterMotor> motor;
  bool spawnRepresentationOnStart = true;
  engine::Prefab representationPrefab;
  engine::Ref<CharacterRepresentation> representation;
  engine::Ref<engine::Transform> characterRepresentationHolder;
  int characterLayer = HeroLayers::Character;
  int ragdollLayer = HeroLayers::Ragdoll;
  engine::Ref<engine::Ragdoll> ragdoll;
  BaseReference<bool> isDead;
  // The game settings' hero core record; the defaults of a new record when none is set.
  const Settings* settingsRecord = nullptr;

  // Raised for the flow graph.
  engine::ListenerList<> ReachedEndOfLevelTrigger;
  engine::ListenerList<> ReachedEndOfSpline;
  engine::ListenerList<> HitHazard;
  engine::ListenerList<> EnterPropulsionPad;
  engine::ListenerList<> ExitPropulsionPad;
  // Class-wide: every hero's death and revival.
  static engine::ListenerList<CharacterCore&> onDied;
  static engine::ListenerList<CharacterCore&> onRevived;

  SpeedBoostPtr speedBoost;
  engine::BoundCallbacks<> LandedOnEOLM;
  engine::Ref<engine::LevelSegment> segmentBeforeDeath;
  // The last landing cell entered (a component that implements ILandingCell).
  engine::Ref<engine::Component> currentLandingCell;

  const Settings& settings() const;

  engine::SplineTracker* Tracker() const { return motor ? motor->tracker() : nullptr; }
  RollerSkateCore* RightRollerSkate() const { return rightRollerSkate.Get(); }
  RollerSkateCore* LeftRollerSkate() const { return leftRollerSkate.Get(); }
  SkatesController* Controller() const { return controller.Get(); }
  engine::SegmentProjector* ProjectedPlayer() const { return projectedPlayer.Get(); }
  CharacterMotor* Motor() const { return motor.Get(); }
  CharacterRepresentation* Representation() const { return representation.Get(); }
  bool IsDead() const { return isDead.Value(); }
  void IsDead(bool value) { isDead.Value(value); }
  bool IsOnSpeedBoost() const { return isOnSpeedBoost_; }
  bool IsOnSlope() const { return GroundAngle() > 3.0f; }
  float GroundAngle() const { return motor ? motor->GroundAngle() : 0.0f; }
  std::array<RollerSkateCore*, 2> rollerSkates() const { return {leftRollerSkate.Get(), rightRollerSkate.Get()}; }
  engine::LevelSegment* SegmentBeforeDeath() const { return segmentBeforeDeath.Get(); }
  // True while the end-of-level slide is braking the hero.
  bool IsSliding() const { return slide_.IsActive(); }

  // State operations, called by the hero's flow graph.
  void OnGroundedStateBegan();
  void OnGroundedUpdate();
  void OnGroundedStateEnded();
  void OnAirborneStateBegan();
  void OnAirborneStateUpdate() {}
  void OnAirborneStateEnded() {}
  void OnLanded() {}
  void OnDeadStateBegan();
  void OnDeadStateUpdate() {}
  void OnDeadStateEnded();

  void AttachToSpline();
  void DetachFromSpline();
  void HandleSpeedBoosts();
  void SetMotorEnabled(bool isEnabled) override;
  void EnableController() override;
  void DisableController() override;
  bool IsMotorEnabled() const override;
  bool IsControllerEnabled() const override;
  void SetTrialEmissionEnabled(bool emit);
  void AttachSkatesToCharacter();
  void DetachSkatesFromCharacter();
  void EnableRagdoll();
  void DisableRagdoll();
  void ResetCharacter(double splinePercent);
  void ReviveCharacter();
  void Revive();
  void OnEndReached();
  // Takes an instance that is not yet placed; the old body and its ragdoll are destroyed.
  void SetRepresentation(CharacterRepresentation& newRepresentation);
  // Each skate gets a new instance of the look; a template without a skate look changes nothing.
  void SetSkatesRepresentation(const engine::Prefab& newRepresentationPrefab);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // A pickup touched by the hero (a skate or the collector between them); once each, and
  // never by a dead hero.
  void CollectPickup(Collectable& collectable);
  void OnTriggerExit(engine::Collider& other) override;
  std::string TypeName() const override { return "CharacterCore"; }

 private:
  void StartEolmSlide();
  void FinishEolmSlide();
  void SetIkEnabled(bool enabled);
  engine::Transform* CalfBone(bool left) const;
  engine::SplinePath* LevelPath() const;

  bool isOnSpeedBoost_ = false;
  engine::Tween slide_;
  engine::Ref<engine::SplineTracker> endListenerTracker_;
  int endListener_ = 0;
};

}  // namespace Orvn
