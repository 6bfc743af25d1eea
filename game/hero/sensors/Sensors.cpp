// The per-frame sensing of the cast, overlap and camera sensors.
#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/hero/sensors/BoxCastAwareness.h"
#include "game/hero/sensors/CameraAwareness.h"
#include "game/hero/sensors/GenericTriggerVolumeWithCallbacks.h"
#include "game/hero/sensors/RayAwareness.h"
#include "game/hero/sensors/SphereAwareness.h"

using namespace engine;

namespace Orvn {

namespace {

// Returns the exception for the caller to throw. The mode is cast to int because a scoped enum
// does not convert to a number by itself.
std::out_of_range BadType(const char* sensor, Orvn::RaycastType type) {
  return std::out_of_range(std::string(sensor) + ": RaycastType " + std::to_string(static_cast<int>(type)) +
                           " is not SingleRayCast (0) or RaycastAll (1)");
}

// Single mode keeps at most the nearest collider: a new nearest one replaces the old.
void SenseSingle(AwarenessComponentBase& sensor, bool didHit, const RaycastHit& hit) {
  // Null both for an empty list and for a listed component that has been destroyed.
  Component* first = sensor.ComponentsInAwareness.empty() ? nullptr : sensor.ComponentsInAwareness.front().Get();
  Collider* hitCollider = didHit ? hit.collider.Get() : nullptr;
  if (hitCollider) {
    // The old collider leaves before the new one enters, so its exit event comes first. If the
    // filters then refuse the new one, the list ends up empty.
    if (first && first != hitCollider) sensor.FilterOutOfList(*first);
    // When the same collider is hit again, FilterIntoList finds it listed and raises no second
    // enter event.
    sensor.FilterIntoList(*hitCollider);
  } else if (first) {
    sensor.FilterOutOfList(*first);
  }
}

// Keeps the order of the hits and skips those whose collider is gone. An unchanged order lets
// UpdateComponentsInAwareness return early.
std::vector<Component*> Colliders(const std::vector<RaycastHit>& hits) {
  std::vector<Component*> out;
  for (const RaycastHit& h : hits)
    if (Collider* c = h.collider.Get()) out.push_back(c);
  return out;
}

}  // namespace

void RayAwareness::Sense() {
  if (!_rayStart) _rayStart = &transform();
  Transform* end = RayEnd.Get();
  if (!end) return;
  const Vector3 from = _rayStart->position();
  const Vector3 to = end->position() - from;
  const float distance = Magnitude(to);
  switch (RaycastType) {
    case Orvn::RaycastType::SingleRayCast: {
      RaycastHit hit;
      bool didHit = Physics::Raycast(from, to, hit, distance, LayersDetected);
      SenseSingle(*this, didHit, hit);
      break;
    }
    case Orvn::RaycastType::RaycastAll:
      // Colliders missing from this result leave the list first, then the new ones enter.
      UpdateComponentsInAwareness(Colliders(Physics::RaycastAll(from, to, distance, LayersDetected)));
      break;
    default: throw BadType("RayAwareness", RaycastType);
  }
}

void BoxCastAwareness::Sense() {
  if (!_rayStart) _rayStart = &transform();
  Transform* end = RayEnd.Get();
  if (!end) return;
  const Vector3 from = _rayStart->position();
  const Vector3 to = end->position() - from;
  const float distance = Magnitude(to);
  // Half extents for the cast: a box 2 wide reaches 1 to each side of the start.
  const Vector3 half = boxSize * 0.5f;
  switch (RaycastType) {
    case Orvn::RaycastType::SingleRayCast: {
      bool didHit = Physics::BoxCast(from, half, to, hit, QuaternionIdentity(), distance, LayersDetected);
      SenseSingle(*this, didHit, hit);
      break;
    }
    case Orvn::RaycastType::RaycastAll:
      UpdateComponentsInAwareness(
          Colliders(Physics::BoxCastAll(from, half, to, QuaternionIdentity(), distance, LayersDetected)));
      break;
    default: throw BadType("BoxCastAwareness", RaycastType);
  }
}

void SphereAwareness::Sense() {
  std::vector<Component*> found;
  // Copied one by one, since a vector of Collider pointers does not convert to a vector of
  // Component pointers.
  for (Collider* c : Physics::OverlapSphere(transform().position(), Radius, LayersDetected)) found.push_back(c);
  UpdateComponentsInAwareness(found);
}

void CameraAwareness::Awake() {
  // The base part has to run, as it opens LayersDetected to everything when layer filtering is
  // off, and Sense uses that mask.
  AwarenessComponentBase::Awake();
  if (!Cam) Cam = gameObject().GetComponent<Camera>();
}

void CameraAwareness::Sense() {
  Camera* cam = Cam.Get();
  if (!cam) return;
  const Vector3 from = transform().position();
  std::vector<Component*> seen;
  for (const RaycastHit& h : Physics::SphereCastAll(from, DetectionRange, transform().forward(), 0.01f, LayersDetected)) {
    Collider* c = h.collider.Get();
    if (!c) continue;
    const Bounds b = c->bounds();
    for (int i = 0; i < 8; ++i) {
      const Vector3 corner = b.Corner(i);
      const Vector3 v = cam->WorldToViewportPoint(corner);
      // A corner at (0.4, 0.9, 6) passes, (1.2, 0.9, 6) fails on x and (0.4, 0.9, -6) fails on
      // depth. The borders 0 and 1 count as outside.
      const bool inView = v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f;
      if (inView && !Physics::Linecast(from, corner, CameraBlockingLayers)) {
        seen.push_back(c);
        // One visible corner is enough, and stopping here keeps this hit from adding its collider
        // again.
        break;
      }
    }
  }
  UpdateComponentsInAwareness(seen);
}

// By now the component is already off the list, so exit handlers no longer find it there.
void GenericTriggerVolumeWithCallbacks::ComponentLeftAwareness(Component* c) {
  AwarenessComponentBase::ComponentLeftAwareness(c);
  if (c) onExit.Invoke(c->gameObject());
}

void GenericTriggerVolumeWithCallbacks::ComponentInAwareness(Component* c) {
  AwarenessComponentBase::ComponentInAwareness(c);
  if (c) onStay.Invoke(c->gameObject());
}

// FilterIntoList lists the component before calling this, so an enter handler already finds it in
// the list.
void GenericTriggerVolumeWithCallbacks::ComponentEnteredAwareness(Component* c) {
  AwarenessComponentBase::ComponentEnteredAwareness(c);
  if (c) onEnter.Invoke(c->gameObject());
}

}  // namespace Orvn
