/*
 * Moves and turns this object toward the target's pose; the three engine callbacks all go through
 * Step, which applies position and rotation only in the phase chosen for each.
 */
#include "game/hero/camera/FollowTransform.h"

#include "engine/time/Time.h"

namespace Orvn {

void FollowTransform::Step(UpdateMode phase) {
  engine::Transform* t = target.Get();
  if (!t) return;
  const float f = 10.0f * engine::Time::deltaTime();
  if (updatePositionMode == phase) {
    engine::Vector3 own = transform().position();
    engine::Vector3 goal = t->position();
    // An ignored axis takes this object's own value, so neither the direct nor the eased move
    // shifts it.
    if (ignoreX) goal.x = own.x;
    if (ignoreY) goal.y = own.y;
    if (ignoreZ) goal.z = own.z;
    transform().SetPosition(useLerp ? engine::Lerp(own, goal, f) : goal);
  }
  if (followRotation && updateRotationMode == phase)
    transform().SetRotation(useLerp ? engine::Slerp(transform().rotation(), t->rotation(), f) : t->rotation());
}

}  // namespace Orvn
