/*
 * Keeps a capsule's local measures within range and builds its world shape as a segment with a
 * radius. Setters clamp or refuse bad values before telling the world through Changed.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

CapsuleCollider::CapsuleCollider(const CapsuleColliderDef& def)
    : center_(def.center), radius_(std::max(0.0f, def.radius)), height_(std::max(0.0f, def.height)) {
  // A bad direction in the definition leaves the member's default, 1 (y), in place.
  SetDirection(def.direction);
  SetIsTrigger(def.isTrigger);
}

void CapsuleCollider::SetCenter(const Vector3& c) {
  center_ = c;
  Changed();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = std::max(0.0f, r);
  Changed();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = std::max(0.0f, h);
  Changed();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Log::Warning(Log::Line("CapsuleCollider",
                           fmt::format("direction {} is not an axis (expected 0 for x, 1 for y or 2 for z); "
                                       "keeping {}",
                                       axis, direction_)));
    return;
  }
  direction_ = axis;
  Changed();
}

WorldShape CapsuleCollider::ComputeShape(const Matrix4& m, const Quaternion& rotation) const {
  Vector3 s = AxisScale(m);
  // The other two axes follow cyclically: direction 2 gives b = 0 and c = 1.
  int a = direction_, b = (a + 1) % 3, c = (a + 2) % 3;
  float r = radius_ * std::max(s[b], s[c]);
  // Half the segment between the cap centres: height 2 and radius 0.5 unscaled give 0.5; height
  // 0.8 would give -0.1 and is clamped to 0.
  float half = std::max(0.0f, height_ * s[a] * 0.5f - r);
  Vector3 local(0.0f);
  local[a] = 1.0f;
  Vector3 axis = rotation * local;
  Vector3 centre(m * Vector4(center_, 1.0f));
  return WorldShape::Capsule(centre - axis * half, centre + axis * half, r);
}

}  // namespace engine
