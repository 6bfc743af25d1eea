#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.Get();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
  Collider* c = collider.Get();
  return c ? &c->transform() : nullptr;
}

}  // namespace engine
