#pragma once
#include "engine/physics/Collider.h"

namespace engine {

struct CapsuleColliderDef {
  Vector3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  int direction = 1;    // local axis: 0 x, 1 y, 2 z
  bool isTrigger = false;
};

// A capsule along one local axis. Scale along that axis stretches its height, the larger
// of the other two scales its radius; a height below twice the radius makes it a sphere.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider() = default;
  explicit CapsuleCollider(const CapsuleColliderDef& def);

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  // Values outside 0..2 are refused with a warning and the direction is kept.
  void SetDirection(int axis);

 protected:
  WorldShape ComputeShape(const Matrix4& m, const Quaternion& rotation) const override;

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
