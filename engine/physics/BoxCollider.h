#pragma once
#include "engine/physics/Collider.h"

namespace engine {

struct BoxColliderDef {
  Vector3 center{0.0f};
  Vector3 size{1.0f};
  bool isTrigger = false;
};

// A box in the object's local frame; scale stretches it along the object's axes.
class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const BoxColliderDef& def);

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  // Negative sizes count as their magnitude.
  void SetSize(const Vector3& s);

 protected:
  WorldShape ComputeShape(const Matrix4& m, const Quaternion& rotation) const override;
  bool ShiftShape(const Matrix4& m, WorldShape& shape) const override;

 private:
  Vector3 center_{0.0f};
  Vector3 size_{1.0f};
};

}  // namespace engine
