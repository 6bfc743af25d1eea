#pragma once
// Narrow phase: the exact geometry behind every query and trigger test.
//
// A shape is a core (a point, a segment or a box) grown by a radius. Rays and
// sphere casts are rays against the shape grown by the cast radius; box casts
// and shape-shape overlaps go through GJK on the cores. Every routine works
// relative to a reference point near the shapes, so long levels far from the
// origin keep their precision.
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

struct Aabb {
  Vector3 min{0.0f};
  Vector3 max{0.0f};
  Aabb Expanded(const Vector3& by) const { return {min - by, max + by}; }
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  bool Contains(const Aabb& o) const {
    return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && max.x >= o.max.x && max.y >= o.max.y &&
           max.z >= o.max.z;
  }
  static Aabb Union(const Aabb& a, const Aabb& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
  float SurfaceArea() const {
    Vector3 d = max - min;
    return 2.0f * (d.x * d.y + d.y * d.z + d.z * d.x);
  }
};

struct WorldShape {
  enum class Kind : uint8_t { Sphere, Capsule, Box };
  Kind kind = Kind::Sphere;
  Vector3 p0{0.0f};  // sphere centre, capsule segment start, box centre
  Vector3 p1{0.0f};  // capsule segment end
  Vector3 axis[3] = {Vec3::right, Vec3::up, Vec3::forward};  // box axes, unit length
  Vector3 half{0.0f};                                        // box half extents
  float radius = 0.0f;                                       // grows the core (0 for a box)

  static WorldShape Sphere(const Vector3& c, float r);
  static WorldShape Capsule(const Vector3& a, const Vector3& b, float r);
  static WorldShape Box(const Vector3& c, const Quaternion& rotation, const Vector3& halfExtents);

  Aabb Bounds() const;
  // Half the size of the bounds of a sphere or a box, which lie around p0: {p0 - e, p0 + e}.
  Vector3 Extent() const;
  Vector3 Centre() const { return kind == Kind::Capsule ? (p0 + p1) * 0.5f : p0; }
  // Farthest point of the core along d.
  Vector3 Support(const Vector3& d) const;
  WorldShape Translated(const Vector3& by) const;
};

struct ShapeHit {
  float distance = 0.0f;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
};

namespace geometry {

// Distance from p to the shape (0 inside) and the closest point of the shape.
float PointDistance(const WorldShape& s, const Vector3& p, Vector3* closest = nullptr);

// First entry of the ray (unit dir) into the shape grown by `inflate`, within maxDistance.
// The point lies on the shape itself (the inflated centre minus inflate along the normal).
// Misses when the origin starts inside the grown shape: test that with PointDistance first.
bool CastRay(const WorldShape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float inflate,
             ShapeHit& hit);

// Closest distance between two shapes (0 when they overlap) and the closest points.
float Distance(const WorldShape& a, const WorldShape& b, Vector3* onA = nullptr, Vector3* onB = nullptr);
// Whether Distance(a, b) is 0. A sphere and a box clearly apart or clearly touching are
// told in closed form; everything else, and the pairs near touching, go through Distance.
bool Overlap(const WorldShape& a, const WorldShape& b);

enum class SweepResult { Miss, Hit, StartsInside };
// Moves `moving` along unit dir up to maxDistance and reports the first contact with `target`.
SweepResult Sweep(const WorldShape& moving, const Vector3& dir, float maxDistance, const WorldShape& target,
                  ShapeHit& hit);

}  // namespace geometry
}  // namespace engine
