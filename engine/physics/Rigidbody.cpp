/*
 * Registers a body with the shared physics world between enable and disable, and on each step
 * folds pending move requests, gravity and velocity into the transform, which alone stores the
 * pose.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rigidbody::Rigidbody(const RigidbodyDef& def)
    : velocity_(def.velocity), isKinematic_(def.isKinematic), useGravity_(def.useGravity) {}

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(*this);
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::OnEnable() {
  world_ = PhysicsWorld::Shared();
  world_->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (!world_) return;
  // Emptying world_ first keeps the destructor from removing the body again; the local keeps the
  // world alive through the call.
  std::shared_ptr<PhysicsWorld> world = std::move(world_);
  world->RemoveBody(*this);
}

bool Rigidbody::Integrate(float dt, const Vector3& gravity) {
  Transform& t = transform();
  bool moved = false;
  if (moveRotation_) {
    t.SetRotation(*moveRotation_);
    moveRotation_.reset();
    moved = true;
  }
  std::optional<Vector3> target = movePosition_;
  movePosition_.reset();
  if (!isKinematic_) {
    if (useGravity_) velocity_ += gravity * dt;
    // Uses the velocity gravity has just changed, and adds to a requested position: target x 5,
    // velocity 2, dt 0.5 gives 6.
    if (velocity_ != Vec3::zero) target = (target ? *target : t.position()) + velocity_ * dt;
  }
  if (target) {
    t.SetPosition(*target);
    moved = true;
  }
  return moved;
}

}  // namespace engine
