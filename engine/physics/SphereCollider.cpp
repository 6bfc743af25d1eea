/*
 * Clamps the sphere's settings and derives its world shape: the centre goes through the full
 * matrix, the radius only through the scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

SphereCollider::SphereCollider(const SphereColliderDef& def)
    : center_(def.center), radius_(std::max(0.0f, def.radius)) {
  SetIsTrigger(def.isTrigger);
}

void SphereCollider::SetCenter(const Vector3& c) {
  center_ = c;
  Changed();
}

void SphereCollider::SetRadius(float r) {
  radius_ = std::max(0.0f, r);
  Changed();
}

WorldShape SphereCollider::ComputeShape(const Matrix4& m, const Quaternion&) const {
  Vector3 s = AxisScale(m);
  // Scale (1, 3, 2) with radius 0.5 gives a world radius of 1.5.
  return WorldShape::Sphere(Vector3(m * Vector4(center_, 1.0f)), radius_ * std::max({s.x, s.y, s.z}));
}

bool SphereCollider::ShiftShape(const Matrix4& m, WorldShape& shape) const {
  shape.p0 = shape.p1 = Vector3(m * Vector4(center_, 1.0f));
  return true;
}

}  // namespace engine
