/*
 * Turns a trigger entry into a launch: the velocity is worked out from the centre of the entering
 * bounds to the target, the callbacks and sound go off, and then the object is propelled.
 * Callbacks and sound also go off for an object without a propel behaviour.
 */
#include "game/hero/propulsion/PropulsionPad.h"

#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/hero/propulsion/IPropelBehavior.h"
#include "game/hero/propulsion/TrajectoryMath.h"

using namespace engine;

namespace Orvn {

// The positive time also keeps CalculateVelocity from dividing by zero.
bool PropulsionPad::PropulsionPadActive() const { return isActiveAndEnabled() && target && reachTime > 0.0f; }

void PropulsionPad::HandleTrigger(GameObject& object, const Bounds& bounds) {
  if (!PropulsionPadActive()) return;
  const Vector3 velocity = TrajectoryMath::CalculateVelocity(bounds.center, target->position(), reachTime);
  if (onTriggered) onTriggered.Invoke();
  if (!onTriggeredSfx.empty()) AudioManager::Instance().Play(onTriggeredSfx, 1.0f);
  PropelObject(object, velocity);
}

bool PropulsionPad::PropelObject(GameObject& object, const Vector3& velocity) {
  // The first behaviour not being destroyed takes the launch; later ones are not asked.
  for (const auto& c : object.components())
    if (auto* behaviour = dynamic_cast<IPropelBehavior*>(c.get()); behaviour && !c->IsDestroying()) {
      behaviour->React(velocity);
      return true;
    }
  return false;
}

void PropulsionPad::OnTriggerEnter(Collider& other) { HandleTrigger(other.gameObject(), other.bounds()); }

}  // namespace Orvn
