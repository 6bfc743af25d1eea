/*
 * Queries physics for colliders within Radius of its transform on each Sense, then passes a fresh
 * copy of the result to UpdateComponentsInAwareness.
 */
#include "game/hero/sensors/SphereAwareness.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace Orvn {

void SphereAwareness::Sense() {
  Physics::OverlapSphere(transform().position(), Radius, overlaps_, LayersDetected);
  sensed_.assign(overlaps_.begin(), overlaps_.end());
  UpdateComponentsInAwareness(sensed_);
}

}  // namespace Orvn
