/*
 * Holds a box's local centre and size and turns them into a world shape; setters tell the world
 * through Changed.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

BoxCollider::BoxCollider(const BoxColliderDef& def) : center_(def.center), size_(glm::abs(def.size)) {
  SetIsTrigger(def.isTrigger);
}

void BoxCollider::SetCenter(const Vector3& c) {
  center_ = c;
  Changed();
}

void BoxCollider::SetSize(const Vector3& s) {
  size_ = glm::abs(s);
  Changed();
}

WorldShape BoxCollider::ComputeShape(const Matrix4& m, const Quaternion& rotation) const {
  Vector3 c(m * Vector4(center_, 1.0f));
  // Halved, then scaled per axis: size 2 at scale 3 gives half size 3.
  return WorldShape::Box(c, rotation, size_ * 0.5f * AxisScale(m));
}

bool BoxCollider::ShiftShape(const Matrix4& m, WorldShape& shape) const {
  // A box keeps its centre in both points.
  shape.p0 = shape.p1 = Vector3(m * Vector4(center_, 1.0f));
  return true;
}

}  // namespace engine
