#pragma once
// What a cast reports, and how casts treat trigger volumes.
#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction {
  UseGlobal,  // as PhysicsWorld::queriesHitTriggers says (true unless changed)
  Ignore,
  Collide,
};

struct RaycastHit {
  Vector3 point{0.0f};   // on the surface of the collider hit
  Vector3 normal{0.0f};  // of that surface, pointing back toward the cast
  float distance = 0.0f;  // how far the cast travelled before the contact
  Ref<Collider> collider;  // reads none once the collider is destroyed

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

}  // namespace engine
