/*
 * Links a collider to a physics world: enabling registers it, disabling takes it out, and changed
 * parameters refresh it there while it is registered. World shape and bounds are computed afresh
 * from the transform on request.
 */
#include "engine/physics/Collider.h"

#include <atomic>
#include <typeinfo>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextSerial{1};
}

Collider::Collider() : serial_(g_nextSerial++) {}

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this, false);  // too late to hear exits: the shape is gone
}

void Collider::SetIsTrigger(bool value) {
  isTrigger_ = value;
  Changed();
}

// Starts at the collider's own object. A disabled or dying body is passed over, so one further up
// can still be found.
Rigidbody* Collider::attachedRigidbody() const {
  // Rigidbody is final, so an exact type test finds it without a full dynamic cast.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (auto& c : t->gameObject().components()) {
      const Component& component = *c;
      if (typeid(component) == typeid(Rigidbody) && c->isActiveAndEnabled() && !c->IsDestroying())
        return static_cast<Rigidbody*>(c.get());
    }
  return nullptr;
}

WorldShape Collider::worldShape() const {
  const Transform& t = transform();
  return ComputeShape(t.localToWorldMatrix(), t.rotation());
}

Bounds Collider::bounds() const {
  Aabb b = worldShape().Bounds();
  return Bounds::FromMinMax(b.min, b.max);
}

Vector3 Collider::AxisScale(const Matrix4& m) {
  // Column lengths lose the sign: a mirrored scale of -2 counts as 2.
  return {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
}

void Collider::OnEnable() {
  world_ = PhysicsWorld::Shared();
  world_->AddCollider(*this);
}

void Collider::OnDisable() {
  if (!world_) return;
  // Emptied before the removal, so a Changed call from an exit callback does nothing; the local
  // pointer keeps the world alive until the removal returns.
  std::shared_ptr<PhysicsWorld> world = std::move(world_);
  world->RemoveCollider(*this);
}

void Collider::Changed() {
  if (world_) world_->RefreshCollider(*this);
}

}  // namespace engine
