#pragma once
// What the ray and box sensors share: the single-mode rule and the error for a bad mode.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "game/hero/sensors/AwarenessComponentBase.h"
#include "game/hero/sensors/RaycastType.h"

namespace Orvn::CastSensing {

inline std::out_of_range BadType(const char* sensor, Orvn::RaycastType type) {
  return std::out_of_range(std::string(sensor) + ": RaycastType " + std::to_string(static_cast<int>(type)) +
                           " is not SingleRayCast (0) or RaycastAll (1)");
}

// Single mode keeps at most the nearest collider: a new nearest one replaces the old.
inline void SenseSingle(AwarenessComponentBase& sensor, bool didHit, const engine::RaycastHit& hit) {
  engine::Component* first = sensor.ComponentsInAwareness.empty() ? nullptr : sensor.ComponentsInAwareness.front().Get();
  engine::Collider* hitCollider = didHit ? hit.collider.Get() : nullptr;
  if (hitCollider) {
    if (first && first != hitCollider) sensor.FilterOutOfList(*first);
    sensor.FilterIntoList(*hitCollider);
  } else if (first) {
    sensor.FilterOutOfList(*first);
  }
}

// The colliders of the hits, into `out` (cleared first).
inline std::vector<engine::Component*>& Colliders(const std::vector<engine::RaycastHit>& hits,
                                                  std::vector<engine::Component*>& out) {
  out.clear();
  for (const engine::RaycastHit& h : hits)
    if (engine::Collider* c = h.collider.Get()) out.push_back(c);
  return out;
}

}  // namespace Orvn::CastSensing
