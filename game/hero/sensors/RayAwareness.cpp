/*
 * Casts from the start transform to RayEnd and turns the result into list changes, through
 * SenseSingle for one hit or UpdateComponentsInAwareness for all of them.
 */
#include "game/hero/sensors/RayAwareness.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/hero/sensors/CastSensing.h"

using namespace engine;

namespace Orvn {

void RayAwareness::Sense() {
  // Falls back to the sensor's own transform; a start assigned beforehand is kept.
  if (!_rayStart) _rayStart = &transform();
  Transform* end = RayEnd.Get();
  // With no end point nothing is sensed and listed components stay.
  if (!end) return;
  const Vector3 from = _rayStart->position();
  const Vector3 to = end->position() - from;
  const float distance = Magnitude(to);
  switch (RaycastType) {
    case Orvn::RaycastType::SingleRayCast: {
      RaycastHit hit;
      bool didHit = Physics::Raycast(from, to, hit, distance, LayersDetected);
      CastSensing::SenseSingle(*this, didHit, hit);
      break;
    }
    case Orvn::RaycastType::RaycastAll:
      Physics::RaycastAll(from, to, hits_, distance, LayersDetected);
      UpdateComponentsInAwareness(CastSensing::Colliders(hits_, sensed_));
      break;
    default: throw CastSensing::BadType("RayAwareness", RaycastType);
  }
}

}  // namespace Orvn
