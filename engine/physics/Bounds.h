/*
 * Keeps a centre and half size and derives size and corners from them. Tests compare centre
 * distances per axis with half sizes, so boxes that only touch still intersect.
 */
#pragma once
// An axis-aligned box in world space, as colliders report their extent.
#include "engine/math/Math.h"

namespace engine {

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};  // half the size

  Bounds() = default;
  Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
  static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return Bounds((min + max) * 0.5f, max - min); }

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  bool Contains(const Vector3& p) const {
    Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool Intersects(const Bounds& o) const {
    Vector3 d = glm::abs(o.center - center);
    Vector3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
  // A default box is the point at the origin, so growing one keeps the origin inside; start from
  // the first point instead.
  void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  // The eight corners, min first.
  Vector3 Corner(int i) const {
    // Bits 0, 1 and 2 pick the far side in x, y and z: 5 gives +x, -y, +z.
    return center + Vector3(i & 1 ? extents.x : -extents.x, i & 2 ? extents.y : -extents.y,
                            i & 4 ? extents.z : -extents.z);
  }
};

}  // namespace engine
