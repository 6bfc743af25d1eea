#pragma once
#include "engine/physics/Collider.h"

namespace engine {

struct SphereColliderDef {
  Vector3 center{0.0f};
  float radius = 0.5f;
  bool isTrigger = false;
};

// A sphere; it stays round under non-uniform scale, taking the largest axis scale.
class SphereCollider final : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(const SphereColliderDef& def);

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  // A negative radius counts as 0.
  void SetRadius(float r);

 protected:
  WorldShape ComputeShape(const Matrix4& m, const Quaternion& rotation) const override;
  bool ShiftShape(const Matrix4& m, WorldShape& shape) const override;

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
