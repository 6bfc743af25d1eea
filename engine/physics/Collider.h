#pragma once
// Base of the collider shapes. A collider takes part in casts and trigger tests
// while it is enabled and its object is active; it belongs to the physics world of
// the runtime that was current when it was enabled.
//
// Turning a collider off (disabling it, deactivating or destroying its object)
// ends its trigger contacts at once: the exits are delivered right then, while the
// collider still exists, so no listener is left thinking something is inside it.
#include <cstdint>
#include <memory>

#include "engine/physics/Bounds.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  // The nearest enabled Rigidbody on this object or an ancestor; none for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider, as it stands now.
  Bounds bounds() const;
  // The collider's shape in world space, as it stands now.
  WorldShape worldShape() const;
  // Stable across enable and disable; orders trigger events deterministically.
  uint64_t serial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual WorldShape ComputeShape(const Matrix4& localToWorld, const Quaternion& rotation) const = 0;
  // Moves `shape`, made by ComputeShape from a matrix of the same rotation and scale as
  // `localToWorld`, to where ComputeShape would put it now: the same floats, for less work.
  // False when the kind cannot (the shape is then made again).
  virtual bool ShiftShape(const Matrix4& /*localToWorld*/, WorldShape& /*shape*/) const { return false; }
  // Shape parameters changed: the world refreshes this collider now.
  void Changed();
  // Scale of each local axis, from the object's world matrix.
  static Vector3 AxisScale(const Matrix4& m);

 private:
  friend class PhysicsWorld;
  std::shared_ptr<PhysicsWorld> world_;
  int slot_ = -1;
  bool isTrigger_ = false;
  uint64_t serial_;
};

}  // namespace engine
