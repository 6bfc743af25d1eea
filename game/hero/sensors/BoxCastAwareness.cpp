/*
 * Sweeps a box towards RayEnd and feeds the hits to the shared awareness list. A single hit goes
 * through SenseSingle, while a full set is compared with the list by UpdateComponentsInAwareness,
 * which raises the exits and enters.
 */
#include "game/hero/sensors/BoxCastAwareness.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/hero/sensors/CastSensing.h"

using namespace engine;

namespace Orvn {

void BoxCastAwareness::Sense() {
  if (!_rayStart) _rayStart = &transform();
  Transform* end = RayEnd.Get();
  // Without an end point the list stays as it was.
  if (!end) return;
  const Vector3 from = _rayStart->position();
  const Vector3 to = end->position() - from;
  const float distance = Magnitude(to);
  // The cast takes half extents, so a boxSize of 1 reaches 0.5 each way.
  const Vector3 half = boxSize * 0.5f;
  switch (RaycastType) {
    case Orvn::RaycastType::SingleRayCast: {
      bool didHit = Physics::BoxCast(from, half, to, hit, QuaternionIdentity(), distance, LayersDetected);
      CastSensing::SenseSingle(*this, didHit, hit);
      break;
    }
    case Orvn::RaycastType::RaycastAll:
      Physics::BoxCastAll(from, half, to, hits_, QuaternionIdentity(), distance, LayersDetected);
      UpdateComponentsInAwareness(CastSensing::Colliders(hits_, sensed_));
      break;
    default: throw CastSensing::BadType("BoxCastAwareness", RaycastType);
  }
}

}  // namespace Orvn
