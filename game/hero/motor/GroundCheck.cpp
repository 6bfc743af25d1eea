/*
 * Finds the ground below a skate and remembers the last hit. CheckGround does the cast and stores
 * its result; IsGrounded, GroundAngle and GroundLayer only read that result, so they are as fresh
 * as the last cast.
 */
#include "game/hero/motor/GroundCheck.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace Orvn {

void GroundCheck::Awake() {
  if (!sphereCollider) sphereCollider = gameObject().GetComponent<SphereCollider>();
}

Vector3 GroundCheck::CapsuleColliderLowestPoint() const {
  SphereCollider* c = sphereCollider.Get();
  if (!c) return transform().position();
  // The world sphere once: its centre is the collider's centre in the world, its bounds give the drop.
  const WorldShape sphere = c->worldShape();
  const Aabb box = sphere.Bounds();
  return sphere.p0 - Vec3::up * Bounds::FromMinMax(box.min, box.max).extents.y;
}

float GroundCheck::SpherecastRadius() const {
  SphereCollider* c = sphereCollider.Get();
  return c ? 0.25f * c->radius() : 0.0f;
}

Vector3 GroundCheck::SpherecastOrigin() const {
  SphereCollider* c = sphereCollider.Get();
  float lift = (c ? c->radius() : 0.0f) + 0.1f;
  return CapsuleColliderLowestPoint() + Vec3::up * lift;
}

Ray GroundCheck::SphereCastRay() const { return Ray(SpherecastOrigin(), Vec3::down); }

void GroundCheck::CheckGround() {
  SphereCollider* c = sphereCollider.Get();
  if (!c || !c->isActiveAndEnabled()) return;
  // The lowest point once: the cast's origin is found from it, and it costs a shape.
  const Vector3 lowest = CapsuleColliderLowestPoint();
  // The lift starts the cast clear of ground the skate already touches. A collider radius of 0.2
  // casts a 0.05 sphere from 0.3 above the lowest point.
  const Vector3 origin = lowest + Vec3::up * (c->radius() + 0.1f);
  RaycastHit hit;
  if (Physics::SphereCast(origin, SpherecastRadius(), Vec3::down, hit, spherecastLength, WhatIsGround)) {
    groundHit = hit;
    // Measured from the skate's lowest point, not from the raised origin, so the lift does not
    // count.
    distanceToGround = lowest.y - hit.point.y;
  } else {
    groundHit = RaycastHit{};
    distanceToGround = std::numeric_limits<float>::infinity();
  }
}

// The cast can reach past this limit, so GroundLayer may name a surface the skate is not yet
// grounded on.
bool GroundCheck::IsGrounded() const { return groundHit.collider && distanceToGround <= 1.0f; }

float GroundCheck::GroundAngle() const { return Angle(groundHit.normal, Vec3::up); }

int GroundCheck::GroundLayer() const {
  Collider* c = groundHit.collider.Get();
  return c ? c->gameObject().layer() : -1;
}

}  // namespace Orvn
