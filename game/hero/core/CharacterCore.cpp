/*
 * Coordinates the hero's motor, path tracker, skates, body, ragdoll and camera. Update watches for
 * falls and passes speed and slope on to body and camera, while trigger volumes start jumps,
 * pickups, hazards and the braking slide that ends a run. The state callbacks switch the path
 * hold, the skate trails and the ragdoll. Death stores the current segment, which Revive turns
 * into a place on the path for ResetCharacter. The skates' looks move to the calves for a slide or
 * a death and have to be handed back afterwards.
 */
#include "game/hero/core/CharacterCore.h"

#include <algorithm>

#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/economy/CurrencyFlowReason.h"
#include "game/economy/Currency.h"
#include "game/hero/obstacles/ObstacleCore.h"
#include "game/hero/propulsion/PropulsionPad.h"
#include "game/level/Collectable.h"

using namespace engine;

namespace Orvn {

// Shared by all heroes, so listeners get the one concerned as an argument.
ListenerList<CharacterCore&> CharacterCore::onDied;
ListenerList<CharacterCore&> CharacterCore::onRevived;

namespace {

void Haptic(HapticTypes type) { Haptics::Instance().Play(type); }

}  // namespace

// Without a record, one set of defaults is built on first use and lives on, so the returned
// reference stays valid.
const CharacterCore::Settings& CharacterCore::settings() const {
  static const Settings defaults;
  return settingsRecord ? *settingsRecord : defaults;
}

void CharacterCore::Awake() {
  IsDead(false);
  if (SplineTracker* tracker = Tracker()) {
    // Remembered apart from Tracker(), so that OnDestroy removes the listener from the very
    // tracker it was added to.
    endListenerTracker_ = tracker;
    endListener_ = tracker->onEndReached.Add([this] { OnEndReached(); });
  }
  // Made once and passed to the motor by HandleSpeedBoosts, so repeated contact hands over the
  // same boost object, not a new one.
  speedBoost = std::make_shared<SpeedBoost>(settings().boostSettings);
}

void CharacterCore::Start() {
  if (representationPrefab && spawnRepresentationOnStart) {
    GameObject& body = scene().Instantiate(representationPrefab);
    // A prefab without a CharacterRepresentation can't serve as a body, so its instance is removed
    // again.
    if (auto* rep = body.GetComponent<CharacterRepresentation>()) SetRepresentation(*rep);
    else scene().Destroy(body);
  }
}

void CharacterCore::OnDestroy() {
  // The slide's completion callback uses this object, so the tween must not outlive it.
  slide_.Kill();
  if (SplineTracker* tracker = endListenerTracker_.Get()) tracker->onEndReached.Remove(endListener_);
}

SplinePath* CharacterCore::LevelPath() const {
  SplineTracker* tracker = Tracker();
  return tracker ? tracker->path() : nullptr;
}

void CharacterCore::Update() {
  if (IsDead()) return;
  CharacterMotor* m = motor.Get();
  if (SplineTracker* tracker = Tracker(); tracker && tracker->path()) {
    // Below the track, measured along the track's up: on level ground that is the height
    // difference, and on a loop's wall or ceiling a hero riding the track is not "below" it.
    // The point the tracker projected onto, in the world: an endless level joins its path anew
    // as segments come and go, and a percent kept from before the join points elsewhere.
    const SplineSample& onPath = tracker->result();
    // On level ground, with the track point at height 5 and the hero at 2, the product is 3. The
    // event is raised on each Update spent beyond the tolerance, until the hero counts as dead.
    if (glm::dot(onPath.position - transform().position(), onPath.up) > kFallTolerance) HitHazard.Invoke();
  }
  HeroCameraController* camera = cameraController.Get();
  if (camera && m) camera->SetGroundAngle(m->groundAngle);
  if (m) {
    // Standing still gives 0 and the motor's top speed 1; at 6 of 12 the blend is 0.5.
    const float speedBlend = Mathf::InverseLerp(0.0f, m->MaxSpeed(), m->CurrentSpeed());
    if (CharacterRepresentation* body = representation.Get())
      body->SetSpeedBlend(Mathf::Lerp(speedBlend, body->GetSpeedBlendValue(), Time::deltaTime()));
    if (camera) camera->SetSpeedBlendTarget(speedBlend);
  }
  if (CharacterRepresentation* body = representation.Get()) {
    // The right skate speaks for both, since the split is mirrored: a local x of 1.5 gives a reach
    // of 0.5.
    if (RollerSkateCore* right = rightRollerSkate.Get())
      body->SetIkLegChainReach(Mathf::InverseLerp(0.0f, 3.0f, right->transform().localPosition().x));
  }
  // Read with or without a body: the grounded state's boosts depend on it.
  isOnSpeedBoost_ = false;
  // One boosted skate is enough, and the flag drops on the first frame when neither is on a boost.
  for (RollerSkateCore* skate : rollerSkates())
    if (skate && skate->IsOnSpeedBoost()) isOnSpeedBoost_ = true;
}

// The checks run in this order, and more than one can apply to one volume.
void CharacterCore::OnTriggerEnter(Collider& other) {
  if (IsDead()) return;
  GameObject& volume = other.gameObject();
  CharacterMotor* m = motor.Get();

  if (auto* pad = volume.GetComponent<PropulsionPad>()) {
    EnterPropulsionPad.Invoke();
    // Path and motor let go before the pad is told, so neither is still driving the hero when the
    // pad takes over.
    DetachFromSpline();
    SetMotorEnabled(false);
    if (CharacterRepresentation* body = representation.Get()) body->TriggerJump();
    Haptic(HapticTypes::MediumImpact);
    pad->HandleTrigger(gameObject(), Bounds(transform().position(), Vector3(1.0f)));
  }
  // A plain finish dances and reports at once; the kEolmTag volume below reports only after the
  // slide has braked.
  if (volume.CompareTag(kLevelCompleteTag)) {
    if (m) m->ExtraSpeed(0.0f);
    if (CharacterRepresentation* body = representation.Get()) body->PlayDanceAnimation();
    ReachedEndOfLevelTrigger.Invoke();
  }
  if (volume.CompareTag(kEolmTag)) {
    // A disabled motor means the slide already runs (or the run is over): the rest of
    // this volume is left alone.
    if (!m || !m->IsEnabled()) return;
    // The check above also guarantees the motor that StartEolmSlide dereferences without a test.
    StartEolmSlide();
  }
  if (volume.CompareTag(kLandingCellTag)) {
    if (auto* cell = volume.GetComponent<ILandingCell>()) {
      // Kept as a Component and cast back in FinishEolmSlide. Each cell entered replaces the one
      // before, so the last one sets the multiplier.
      currentLandingCell = dynamic_cast<Component*>(cell);
      cell->Activate();
    }
  }
  if (volume.CompareTag(kHazardTag)) HitHazard.Invoke();
  if (auto* collectable = volume.GetComponent<Collectable>()) CollectPickup(*collectable);
}

void CharacterCore::CollectPickup(Collectable& collectable) {
  // Tested again because OnTriggerEnter may have raised the hazard event just before this call.
  // The second test keeps one item from paying twice.
  if (IsDead() || collectable.IsCollected()) return;
  CharacterMotor* m = motor.Get();
  auto* currency = dynamic_cast<Currency*>(collectable.CurrencyType());
  if (CurrencyAccountCollection* accounts = currencyAccounts.Get(); accounts && currency) {
    CurrencyFlowReason reason("Gameplay", "Pickup");
    accounts->DepositOnFirstValidAccount(currency, 1);
  }
  if (currency && m && currency->CurrencyName() == Currency::kBoostName) {
    // A weight may be negative: 2 extra with a weight of -3 gives -1, which the next line lifts to
    // 0.
    m->ExtraSpeed(m->ExtraSpeed() + currency->ValueWeight());
    m->ExtraSpeed(std::max(0.0f, m->ExtraSpeed()));
  }
  Haptic(HapticTypes::MediumImpact);
  // Runs whether or not a deposit was made, so an item without a currency or an account is still
  // used up.
  collectable.OnCollected();
}

void CharacterCore::OnTriggerExit(Collider& other) {
  if (IsDead()) return;
  GameObject& volume = other.gameObject();
  if (volume.GetComponent<PropulsionPad>()) ExitPropulsionPad.Invoke();
  // An obstacle counts as completed when the hero leaves it alive; the flag keeps further exits
  // from counting again.
  if (auto* obstacle = volume.GetComponent<ObstacleCore>(); obstacle && !obstacle->IsCompleted()) {
    obstacle->OnCompleted();
    Haptic(HapticTypes::LightImpact);
  }
}

// Needs a motor. Takes the drive away, lets the break animation move the body by root motion and
// brakes the rigidbody with a tween whose end calls FinishEolmSlide. Without a rigidbody there is
// nothing to brake, so the finish follows at once.
void CharacterCore::StartEolmSlide() {
  CharacterMotor& m = *motor;
  SetMotorEnabled(false);
  AttachSkatesToCharacter();
  CharacterRepresentation* body = representation.Get();
  if (body && body->Animator()) body->Animator()->applyRootMotion = true;
  // With the default limits a split of 0.25 puts each skate 0.875 from the middle.
  if (SkatesController* c = controller.Get()) c->ResetPosition(0.25f);
  // The skates' looks now hang from the calves, so the legs follow the animation instead of
  // reaching for the skates.
  SetIkEnabled(false);
  if (body) body->PlayBreakAnimation();
  Rigidbody* rb = m.Rigidbody();
  if (!rb) {
    FinishEolmSlide();
    return;
  }
  Ref<Rigidbody> bodyRef(rb);
  slide_.Kill();
  // Getter and setter both test the reference on each call, since the rigidbody may go away while
  // the tween runs.
  slide_ = Tweens::To([bodyRef] { return bodyRef ? bodyRef->velocity() : Vector3(0.0f); },
                      [bodyRef](const Vector3& v) {
                        if (bodyRef) bodyRef->SetVelocity(v);
                      },
                      Vector3(0.0f), kEolmBrakeRate);
  // Speed-based, so kEolmBrakeRate is a rate and not a duration: at a rate of 10, a speed of 20
  // would take 2 seconds to brake. A faster arrival therefore slides for longer.
  slide_.SetSpeedBased().SetEase(Ease::InExpo).SetLink(*this).OnComplete([this] { FinishEolmSlide(); });
}

// Undoes the slide's changes to skates, root motion and IK, but leaves the motor disabled and
// frozen because the run is over.
void CharacterCore::FinishEolmSlide() {
  CharacterRepresentation* body = representation.Get();
  // Root motion has carried the animator away from its parent's origin; this eases it back over
  // 0.3 seconds.
  if (body && body->Animator()) Tweens::LocalMove(body->Animator()->transform(), Vector3(0.0f), 0.3f);
  DetachSkatesFromCharacter();
  if (body && body->Animator()) body->Animator()->applyRootMotion = false;
  SetIkEnabled(true);
  if (motor) motor->Freeze(true);
  // Level data places cells so the hero has entered one; without one the gems stay as won.
  auto* cell = dynamic_cast<ILandingCell*>(currentLandingCell.Get());
  // Written before the events below, so their listeners can already read the final multiplier.
  eolmMultiplier.Value(cell ? cell->GetMultiplier() : 1.0f);
  if (body) body->PlayDanceAnimation();
  ReachedEndOfLevelTrigger.Invoke();
  if (LandedOnEOLM) LandedOnEOLM.Invoke();
}

void CharacterCore::OnGroundedStateBegan() {
  AttachToSpline();
  SetTrialEmissionEnabled(true);
  if (CharacterRepresentation* body = representation.Get()) body->SetGrounded(true);
}

void CharacterCore::OnGroundedUpdate() { HandleSpeedBoosts(); }

void CharacterCore::OnGroundedStateEnded() {
  SetTrialEmissionEnabled(false);
  if (CharacterRepresentation* body = representation.Get()) body->SetGrounded(false);
}

// Lets go of the path so the tracker no longer holds the hero to it in the air.
void CharacterCore::OnAirborneStateBegan() {
  DetachFromSpline();
  SetTrialEmissionEnabled(false);
}

void CharacterCore::OnDeadStateBegan() {
  slide_.Kill();
  if (SegmentProjector* projector = projectedPlayer.Get()) {
    // Stored before listeners hear of the death; Revive puts the hero back at the start of this
    // segment.
    segmentBeforeDeath = projector->lastSegment();
    onDied.Invoke(*this);
  }
  Haptic(HapticTypes::HeavyImpact);
  AttachSkatesToCharacter();
  // Must come before the motor is frozen and its speeds reset, because the ragdoll inherits the
  // rigidbody's velocity as it is now.
  EnableRagdoll();
  DisableController();
  if (CharacterMotor* m = motor.Get()) {
    m->SetMotorEnabled(false);
    m->Freeze(true);
    m->ResetSpeedValues();
  }
  SetTrialEmissionEnabled(false);
  // With no target, the framings do not chase the tumbling body.
  if (HeroCameraController* camera = cameraController.Get()) camera->SetFollowTarget(nullptr);
}

void CharacterCore::OnDeadStateEnded() {
  HeroCameraController* camera = cameraController.Get();
  CharacterRepresentation* body = representation.Get();
  if (camera && body) camera->SetFollowTarget(&body->transform());
  // Comes after the target is restored, so the jump goes to the body and not to the spot where the
  // camera was left.
  if (camera) camera->SnapToTarget();
  DisableRagdoll();
}

void CharacterCore::AttachToSpline() {
  if (CharacterMotor* m = motor.Get())
    if (Rigidbody* rb = m->Rigidbody()) {
      // Drops the fall speed on landing and keeps the rest: (3, -8, 5) becomes (3, 0, 5).
      Vector3 v = rb->velocity();
      rb->SetVelocity({v.x, 0.0f, v.z});
    }
  if (SplineTracker* tracker = Tracker()) {
    tracker->SetApplyPosition(true);
    tracker->SetApplyRotation(true);
  }
}

void CharacterCore::DetachFromSpline() {
  if (SplineTracker* tracker = Tracker()) {
    tracker->SetApplyPosition(false);
    tracker->SetApplyRotation(false);
  }
}

void CharacterCore::HandleSpeedBoosts() {
  // Called on each grounded update, so boosts are not added in the air even if the flag is set.
  if (IsOnSpeedBoost() && motor) motor->AddSpeedBoost(speedBoost);
}

void CharacterCore::SetMotorEnabled(bool isEnabled) {
  if (motor) motor->SetMotorEnabled(isEnabled);
}

bool CharacterCore::IsMotorEnabled() const { return motor && motor->IsEnabled(); }
bool CharacterCore::IsControllerEnabled() const { return controller && controller->IsEnabled(); }

void CharacterCore::EnableController() {
  if (controller) controller->SetEnabled(true);
}

void CharacterCore::DisableController() {
  if (controller) controller->SetEnabled(false);
}

void CharacterCore::SetTrialEmissionEnabled(bool emit) {
  for (RollerSkateCore* skate : rollerSkates())
    if (skate) skate->SetTrialEmission(emit);
}

// Null when the body, its leg IK or the bone is missing; AttachSkatesToCharacter then leaves the
// holder where it is.
Transform* CharacterCore::CalfBone(bool left) const {
  CharacterRepresentation* body = representation.Get();
  LegIK* ik = body ? body->IkController() : nullptr;
  if (!ik) return nullptr;
  return (left ? ik->leftLeg : ik->rightLeg).calf.Get();
}

void CharacterCore::AttachSkatesToCharacter() {
  for (bool left : {true, false}) {
    RollerSkateCore* skate = (left ? leftRollerSkate : rightRollerSkate).Get();
    if (!skate) continue;
    Transform* holder = skate->RepresentationHolder();
    if (Transform* calf = CalfBone(left); holder && calf) holder->SetParent(calf, true);
    // Switched off even if no calf was found; DetachSkatesFromCharacter turns it on again.
    skate->SetDepthMaskEnabled(false);
  }
}

void CharacterCore::DetachSkatesFromCharacter() {
  for (RollerSkateCore* skate : rollerSkates()) {
    if (!skate) continue;
    skate->ResetRepresentationHolder();
    skate->SetDepthMaskEnabled(true);
  }
}

void CharacterCore::SetIkEnabled(bool enabled) {
  CharacterRepresentation* body = representation.Get();
  if (LegIK* ik = body ? body->IkController() : nullptr) ik->solverEnabled = enabled;
}

void CharacterCore::EnableRagdoll() {
  Ragdoll* r = ragdoll.Get();
  if (!r) return;
  // Handed over before the switch to Dead, so the fall carries on the hero's movement.
  if (CharacterMotor* m = motor.Get(); m && m->Rigidbody()) r->inheritedVelocity = m->Rigidbody()->velocity();
  r->SetState(Ragdoll::State::Dead);
  // Physics has the body now; the legs no longer reach for the skates.
  SetIkEnabled(false);
}

void CharacterCore::DisableRagdoll() {
  Ragdoll* r = ragdoll.Get();
  if (!r) return;
  r->SetState(Ragdoll::State::Alive);
  r->SetMode(Ragdoll::Mode::Kinematic);
  SetIkEnabled(true);
}

// Puts the hero at a place on the path, idle and with the skates closed, whatever state it was in.
// Motor and controller stay off and the body frozen, so the caller has to start the ride again.
void CharacterCore::ResetCharacter(double splinePercent) {
  // A slide still braking would otherwise finish later and end a level that was reset.
  slide_.Kill();
  CharacterMotor* m = motor.Get();
  if (m) {
    m->SetMotorEnabled(false);
    m->Freeze(true);
  }
  CharacterRepresentation* body = representation.Get();
  // A slide cut short may have left the animator displaced by root motion; here it goes back at
  // once, not eased.
  if (body && body->Animator())
    body->Animator()->transform().SetLocalPositionAndRotation(Vector3(0.0f), QuaternionIdentity());
  DisableRagdoll();
  DetachSkatesFromCharacter();
  DisableController();
  if (m) m->ClearSpeedBoosts();
  if (SkatesController* c = controller.Get()) c->ResetPosition(0.0f);
  SetTrialEmissionEnabled(false);
  if (body) {
    body->PlayIdleAnimation();
    body->SetGrounded(true);
  }
  // A path exists only if there is a tracker, so the Tracker() call below needs no test of its
  // own. Without a path the hero stays where it is.
  if (SplinePath* path = LevelPath()) {
    const SplineSample at = path->Evaluate(splinePercent);
    transform().SetPositionAndRotation(at.position, at.rotation());
    // The tracker searches near its last result: start it again from here.
    Tracker()->SetPercent(at.percent);
    if (HeroCameraController* camera = cameraController.Get()) camera->SnapToTarget();
  }
  // Standing still: a stale velocity would carry over once the body is handed back to physics.
  if (m && m->Rigidbody()) m->Rigidbody()->SetVelocity(Vector3(0.0f));
}

// Restores body and skates only; place, motor and controller are left alone, unlike in Revive.
void CharacterCore::ReviveCharacter() {
  DisableRagdoll();
  DetachSkatesFromCharacter();
}

void CharacterCore::Revive() {
  SegmentProjector* projector = projectedPlayer.Get();
  // OnDeadStateBegan also needs the projector to announce a death, so without one neither event is
  // raised.
  if (!projector) return;
  double percent = 0.0;  // no segment known (or it is gone): the start of the level
  SplinePath* path = LevelPath();
  // The segment's start is found again on the path by its world position, because a percent stored
  // at death could point elsewhere once segments have been joined or removed.
  if (LevelSegment* segment = segmentBeforeDeath.Get(); segment && path)
    percent = path->Project(segment->Evaluate(0.0).position, 0.0, 1.0, 3).percent;
  // The reset comes before the event, so listeners find the hero already in place.
  ResetCharacter(percent);
  onRevived.Invoke(*this);
}

void CharacterCore::OnEndReached() { ReachedEndOfSpline.Invoke(); }

void CharacterCore::SetRepresentation(CharacterRepresentation& newRepresentation) {
  // Passing the current body again must not destroy it, so only a different one is removed.
  if (CharacterRepresentation* old = representation.Get(); old && old != &newRepresentation) {
    Transform* root = old->transform().parent();
    // A body set up here sits under its own ragdoll root, and destroying that root takes both.
    // Otherwise the parent may be something else, so only the body goes.
    const bool ownRoot = root && root->gameObject().GetComponent<Ragdoll>();
    scene().Destroy(ownRoot ? root->gameObject() : old->gameObject());
  }
  ragdoll.Reset();
  representation = &newRepresentation;
  CharacterRepresentation& body = newRepresentation;
  Transform* holder = characterRepresentationHolder.Get();
  Transform& place = holder ? *holder : transform();
  body.transform().SetPositionAndRotation(place.position(), place.rotation());
  if (HeroCameraController* camera = cameraController.Get()) camera->SetFollowTarget(&body.transform());

  RollerSkateCore* right = rightRollerSkate.Get();
  RollerSkateCore* left = leftRollerSkate.Get();
  body.SetRightFootAttachPoint(right ? right->FootAttachPoint() : nullptr);
  body.SetLeftFootAttachPoint(left ? left->FootAttachPoint() : nullptr);
  // The foot points take the new body's own offset, so changing bodies also changes where the feet
  // rest on the skates.
  for (RollerSkateCore* skate : {left, right})
    if (Transform* foot = skate ? skate->FootAttachPoint() : nullptr) foot->SetLocalPosition(body.FeetSnapOffset());

  // The ragdoll's root holds the body; replacing the body later destroys both.
  GameObject& root = scene().CreateObject("Ragdoll " + body.gameObject().name());
  // The root takes the body's pose before becoming its parent, which leaves the body at the root's
  // origin. Moving the root under the holder then carries the body along.
  root.transform().SetPositionAndRotation(body.transform().position(), body.transform().rotation());
  body.transform().SetParent(&root.transform(), true);
  Ragdoll& r = root.AddComponent<Ragdoll>();
  r.Setup(body.transform(), characterLayer, ragdollLayer);
  // Starts kinematic so the animation drives the body until EnableRagdoll hands it to physics.
  r.SetMode(Ragdoll::Mode::Kinematic);
  ragdoll = &r;
  root.transform().SetParent(&place, false);
  // The body's own offset goes on the root, so body and ragdoll shift together.
  root.transform().SetLocalPositionAndRotation(body.PositionOffset(), QuaternionIdentity());
}

void CharacterCore::SetSkatesRepresentation(const Prefab& newRepresentationPrefab) {
  if (!newRepresentationPrefab) return;
  for (RollerSkateCore* skate : rollerSkates()) {
    if (!skate) continue;
    // Each skate gets an instance of its own.
    GameObject& look = scene().Instantiate(newRepresentationPrefab);
    if (auto* rep = look.GetComponent<RollerSkateRepresentation>()) {
      skate->SetRepresentation(*rep);
    } else {
      scene().Destroy(look);
      // The same prefab would fail for the other skate too, so the loop stops here and the skates
      // keep their looks.
      return;
    }
  }
}

}  // namespace Orvn
