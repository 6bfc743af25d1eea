/*
 * Forwards static calls to whichever physics world is current at the moment of the call, and keeps
 * no state of its own. Settings therefore belong to a world: after another runtime becomes
 * current, the getters read that runtime's values. Queries come in two forms, one returning a new
 * list and one filling the caller's.
 */
#pragma once
// Casts, overlaps and settings of the current runtime's physics world, in the
// shape game code calls them. Directions need not be unit length; a zero direction
// or a negative distance hits nothing. See PhysicsWorld for when colliders are seen.
#include <limits>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
 public:
  // An unlimited cast reaches too far for the world's short lists of nearby colliders and walks
  // its tree instead, so pass a real limit where one is known.
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // All bits but bit 2, which is 0xFFFFFFFB.
  static constexpr LayerMask kDefaultMask = LayerMask::DefaultRaycastLayers();
  using QTI = QueryTriggerInteraction;

  static Vector3 gravity() { return PhysicsWorld::Current().gravity; }
  // The world hands this to its bodies at each step, so a change takes effect from the next step.
  static void SetGravity(const Vector3& g) { PhysicsWorld::Current().gravity = g; }
  // Consulted only by queries that pass UseGlobal; Collide takes triggers in whatever this says.
  static bool queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }
  static void SetQueriesHitTriggers(bool value) { PhysicsWorld::Current().queriesHitTriggers = value; }
  // When on, each query first reads in the transforms that moved. When off, moves made by game
  // code stay unseen until the next step or a SyncTransforms call.
  static bool autoSyncTransforms() { return PhysicsWorld::Current().autoSyncTransforms; }
  static void SetAutoSyncTransforms(bool value) { PhysicsWorld::Current().autoSyncTransforms = value; }
  // Makes casts see every transform change made since the last physics step.
  static void SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

  // The direction is normalized first, so maxDistance is in world units: direction (0, 0, 10) with
  // distance 5 reaches 5 units, not 50. A collider that contains the origin is not hit.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      LayerMask mask = kDefaultMask, QTI triggers = QTI::UseGlobal) {
    return PhysicsWorld::Current().Raycast(origin, direction, nullptr, maxDistance, mask, triggers);
  }
  // The hit is written only when the result is true. At equal distances the collider with the
  // lower serial wins, so the answer does not depend on search order.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, LayerMask mask = kDefaultMask, QTI triggers = QTI::UseGlobal) {
    return PhysicsWorld::Current().Raycast(origin, direction, &hit, maxDistance, mask, triggers);
  }
  // Sorted by distance, then by serial.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfinity, LayerMask mask = kDefaultMask,
                                            QTI triggers = QTI::UseGlobal) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, mask, triggers);
  }
  // A ray from start to end; true when something lies between.
  static bool Linecast(const Vector3& start, const Vector3& end, LayerMask mask = kDefaultMask,
                       QTI triggers = QTI::UseGlobal) {
    // The unnormalized difference serves as direction and its length as the limit: from (0, 0, 0)
    // to (3, 0, 4) the ray runs 5 units. Equal points give a zero direction and so no hit.
    return PhysicsWorld::Current().Raycast(start, end - start, nullptr, Distance(start, end), mask, triggers);
  }
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, LayerMask mask = kDefaultMask,
                       QTI triggers = QTI::UseGlobal) {
    return PhysicsWorld::Current().Raycast(start, end - start, &hit, Distance(start, end), mask, triggers);
  }

  // Colliders the sphere already touches at the start are skipped, so a cast from against a wall
  // does not report that wall. A negative radius counts as 0.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, LayerMask mask = kDefaultMask,
                         QTI triggers = QTI::UseGlobal) {
    return PhysicsWorld::Current().SphereCast(origin, radius, direction, &hit, maxDistance, mask, triggers);
  }
  // Unlike SphereCast, this does report colliders touched at the start: distance 0, point at the
  // origin and normal against the direction. They sort first, so check for distance 0 before using
  // the first hit as an obstacle ahead.
  static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance = kInfinity, LayerMask mask = kDefaultMask,
                                               QTI triggers = QTI::UseGlobal) {
    return PhysicsWorld::Current().SphereCastAll(origin, radius, direction, maxDistance, mask, triggers);
  }

  // Takes half sizes, where BoxCollider takes full ones: a box 2 wide is passed as 1. The default
  // orientation is no rotation. Colliders overlapped at the start are skipped, as in SphereCast.
  static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation = Quaternion(1, 0, 0, 0), float maxDistance = kInfinity,
                      LayerMask mask = kDefaultMask, QTI triggers = QTI::UseGlobal) {
    return PhysicsWorld::Current().BoxCast(center, halfExtents, direction, &hit, orientation, maxDistance, mask,
                                           triggers);
  }
  // Colliders overlapped at the start are reported at distance 0, as in SphereCastAll.
  static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction,
                                            const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                            float maxDistance = kInfinity, LayerMask mask = kDefaultMask,
                                            QTI triggers = QTI::UseGlobal) {
    return PhysicsWorld::Current().BoxCastAll(center, halfExtents, direction, orientation, maxDistance, mask,
                                              triggers);
  }

  // Finds colliders whose shape, not just their box, lies within the radius; exact touching
  // counts. They come in the order they were last enabled, not by distance. The pointers do not
  // keep the colliders alive.
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                              LayerMask mask = kDefaultMask,
                                              QTI triggers = QTI::UseGlobal) {
    return PhysicsWorld::Current().OverlapSphere(position, radius, mask, triggers);
  }

  // The same queries into a list the caller keeps (cleared first), so one asked every frame
  // allocates nothing once warm.
  static void RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& out,
                         float maxDistance = kInfinity, LayerMask mask = kDefaultMask, QTI triggers = QTI::UseGlobal) {
    // The list is emptied even when the direction or distance rules out a hit, so old results
    // never linger.
    PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, mask, triggers, out);
  }
  static void SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                            std::vector<RaycastHit>& out, float maxDistance = kInfinity, LayerMask mask = kDefaultMask,
                            QTI triggers = QTI::UseGlobal) {
    PhysicsWorld::Current().SphereCastAll(origin, radius, direction, maxDistance, mask, triggers, out);
  }
  static void BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                         std::vector<RaycastHit>& out, const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                         float maxDistance = kInfinity, LayerMask mask = kDefaultMask, QTI triggers = QTI::UseGlobal) {
    PhysicsWorld::Current().BoxCastAll(center, halfExtents, direction, orientation, maxDistance, mask, triggers, out);
  }
  static void OverlapSphere(const Vector3& position, float radius, std::vector<Collider*>& out,
                            LayerMask mask = kDefaultMask, QTI triggers = QTI::UseGlobal) {
    PhysicsWorld::Current().OverlapSphere(position, radius, mask, triggers, out);
  }
};

}  // namespace engine
