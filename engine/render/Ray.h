#pragma once
// A half-line from an origin along a unit direction.
#include "engine/math/Math.h"

namespace engine {

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  // The direction is normalised, as every caller expects distances in world units.
  Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalized(d)) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
