/*
 * Adds the player's input to a split between 0 and 1 and poses both skates from it. Update moves
 * the split, SplitRollerSkates turns it into a place and roll for each side, and PlaceSkate works
 * out the heading. The stored input is added again on each enabled Update, so the caller has to
 * refresh it every frame.
 */
#include "game/hero/control/SkatesController.h"

#include <cmath>
#include <cstring>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/hero/motor/CharacterMotor.h"

using namespace engine;

namespace Orvn {

void SkatesController::Start() {
  if (skateSfx.empty()) return;
  skateLoopAudio = AudioManager::Instance().Play(skateSfx, PlayOptions{.volume = 1.0f, .loop = 1});
  // The loop starts silent and runs on; Update only changes its volume.
  skateLoopAudio.SetVolume(0.0f);
}

void SkatesController::Update() {
  if (isEnabled_) {
    t = Mathf::Clamp01(t + horizontal);
    SplitRollerSkates(t);
    if (CharacterMotor* m = motor.Get(); m && m->IsGrounded()) {
      targetVolume = std::fabs(horizontal * 10.0f);
      // An input of 0.05 aims for a volume of 0.5; from 0.07 up the cap of 0.7 holds.
      skateLoopAudio.SetVolume(
          Mathf::Lerp(skateLoopAudio.volume(), std::min(targetVolume, 0.7f), 5.0f * Time::deltaTime()));
      return;
    }
  }
  // Reached when disabled or off the ground: the sound is cut at once instead of fading.
  skateLoopAudio.SetVolume(0.0f);
}

bool SkatesController::TurnInputs::operator==(const TurnInputs& o) const {
  // Two quaternions, three vectors, five floats and an int make 8 + 9 + 5 + 1 = 23 fields of four
  // bytes. Padding would bring stray bytes into the comparison.
  static_assert(sizeof(TurnInputs) == 23 * sizeof(float), "no padding: compared as bytes");
  return std::memcmp(this, &o, sizeof(TurnInputs)) == 0;
}

void SkatesController::PlaceSkate(Transform& skate, const Axes& own, float localX, float roll, Turn& last) {
  Vector3 local = skate.localPosition();
  const float oldX = local.x;
  local.x = localX;
  const Transform* parent = skate.parent();
  const TurnInputs in{parent ? parent->rotation() : QuaternionIdentity(), skate.localRotation(), own, oldX, localX, roll,
                      rotationSensitivity, rotationLerpSpeedMultiplier, parent ? 1 : 0};
  // hasParent starts at -1 while real inputs hold 0 or 1, so the first call can't match.
  if (!(in == last.from)) {
    // Sliding outward turns the skate's nose outward, in proportion to how far it slid this frame.
    Vector3 aim = own.right * (localX - oldX) * rotationSensitivity + own.forward;
    // With sensitivity 30, a slide of 0.02 aims 0.6 sideways to 1 forward, about 31 degrees. The
    // default lerp multiplier of 5 is capped at 1, which completes the turn in one frame.
    const Quaternion turned =
        Slerp(skate.rotation(), LookRotation(aim, own.up), std::min(rotationLerpSpeedMultiplier, 1.0f));
    // The turn in the parent's space, as setting the world rotation would keep it, then the roll.
    const Vector3 e = EulerAngles(glm::normalize(parent ? Inverse(in.parentRotation) * turned : turned));
    last = {in, Euler(Vector3(e.x, e.y, roll))};
  }
  skate.SetLocalPositionAndRotation(local, last.localRotation);
}

void SkatesController::SplitRollerSkates(float time) {
  Transform* left = leftSkate.Get();
  Transform* right = rightSkate.Get();
  if (!left && !right) return;
  // Placing a skate never turns this object unless the skate is this object or holds it.
  auto ownAxes = [this] {
    const Quaternion r = transform().rotation();
    return Axes{r * Vec3::right, r * Vec3::forward, r * Vec3::up};
  };
  const Axes before = ownAxes();
  // The left side mirrors the right: at a split of 0.5 the default limits give x = -1.25 and a
  // roll of -22.5 degrees.
  if (left) PlaceSkate(*left, before, Mathf::Lerp(-skateXMin, -skateXMax, time), Mathf::Lerp(0, -45, time), leftTurn_);
  if (right) {
    // If this object hangs under the left skate, placing that skate has just turned it, so its
    // axes are read again.
    const bool moved = left && transform().IsChildOf(*left);
    PlaceSkate(*right, moved ? ownAxes() : before, Mathf::Lerp(skateXMin, skateXMax, time), Mathf::Lerp(0, 45, time),
               rightTurn_);
  }
}

// Clears the rotations after placing the skates, because the jump to the new split counts as a
// slide and would leave them turned and rolled.
void SkatesController::ResetPosition(float value) {
  t = value;
  SplitRollerSkates(value);
  for (Transform* skate : {leftSkate.Get(), rightSkate.Get()})
    if (skate) skate->SetLocalRotation(QuaternionIdentity());
}

}  // namespace Orvn
