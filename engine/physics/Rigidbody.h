#pragma once
// A body the physics step moves: every step a non-kinematic body gains gravity (when
// it uses it) and moves by its velocity; a kinematic body ignores both and moves only
// where MovePosition / MoveRotation send it. Colliders on its object and below it
// belong to it. There is no collision response: nothing pushes a body out of another.
#include <optional>

#include "engine/scene/Component.h"
#include "engine/math/Math.h"

namespace engine {

class PhysicsWorld;

struct RigidbodyDef {
  Vector3 velocity{0.0f};
  bool isKinematic = false;
  bool useGravity = true;
};

class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  explicit Rigidbody(const RigidbodyDef& def);
  ~Rigidbody() override;

  const Vector3& velocity() const { return velocity_; }
  void SetVelocity(const Vector3& v) { velocity_ = v; }
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool value) { isKinematic_ = value; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value) { useGravity_ = value; }

  Vector3 position() const;
  Quaternion rotation() const;
  // The body arrives there at the next physics step (velocity still applies afterwards
  // to a non-kinematic body).
  void MovePosition(const Vector3& position) { movePosition_ = position; }
  void MoveRotation(const Quaternion& rotation) { moveRotation_ = rotation; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  // Returns whether the body's transform changed.
  bool Integrate(float dt, const Vector3& gravity);

  std::shared_ptr<PhysicsWorld> world_;
  Vector3 velocity_{0.0f};
  bool isKinematic_ = false;
  bool useGravity_ = true;
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
};

}  // namespace engine
