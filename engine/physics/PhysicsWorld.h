#pragma once
// The physics of one runtime: its colliders in a broad-phase tree, its rigid bodies,
// the trigger contacts, and the casts and overlaps against them.
//
// Every physics step of the runtime (after FixedUpdate) the world
//   1. integrates the rigid bodies (gravity, velocity, MovePosition),
//   2. picks up colliders whose transforms changed since the last step, by game code or
//      by their bodies just now,
//   3. finds the trigger pairs that overlap now (a pair needs a trigger and a rigid body
//      between its two colliders, and never two colliders of one body),
//   4. delivers, once the step is over, the exits and then the enters of that step,
//      each group sorted by the pair's collider serials: the same run hears the same
//      callbacks in the same order.
// Casts see the colliders as of the last step (or enable, or SyncTransforms); set
// autoSyncTransforms to pick up every move before each cast, at a cost per cast.
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/AabbTree.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class ITriggerListener;
class Rigidbody;
class Runtime;
class Scene;
class Transform;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of Runtime::Current(), made (and hooked into its physics step) on first use;
  // without a runtime, one process-wide world that only steps when asked.
  static std::shared_ptr<PhysicsWorld> Shared();
  static PhysicsWorld& Current();

  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  bool autoSyncTransforms = false;

  void Step(float dt);
  void SyncTransforms();

  // Nearest hit; a ray that starts inside a collider does not see that collider.
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
               LayerMask mask, QueryTriggerInteraction triggers);
  // Every hit, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     LayerMask mask, QueryTriggerInteraction triggers);
  // The *All casts and OverlapSphere into a list of the caller's (cleared first): a sensor
  // asking every frame keeps one list and allocates nothing once it is warm.
  void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                  QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);
  // Nearest hit of a swept sphere; colliders it starts inside are not reported.
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit, float maxDistance,
                  LayerMask mask, QueryTriggerInteraction triggers);
  // Every hit, nearest first; colliders it starts inside come first, at distance 0, with the
  // cast's origin as point and the reversed direction as normal.
  std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                        float maxDistance, LayerMask mask, QueryTriggerInteraction triggers);
  void SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, LayerMask mask,
                     QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);
  bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit* hit,
               const Quaternion& orientation, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers);
  std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                     const Quaternion& orientation, float maxDistance, LayerMask mask,
                                     QueryTriggerInteraction triggers);
  void BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                  const Quaternion& orientation, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers,
                  std::vector<RaycastHit>& out);
  // Colliders touching or inside the sphere, in the order they were enabled.
  std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, LayerMask mask,
                                       QueryTriggerInteraction triggers);
  void OverlapSphere(const Vector3& position, float radius, LayerMask mask, QueryTriggerInteraction triggers,
                     std::vector<Collider*>& out);

  size_t ColliderCount() const { return colliderCount_; }
  size_t BodyCount() const { return bodies_.size(); }
  size_t ContactCount() const { return contacts_.size(); }
  int TreeHeight() const { return tree_.Height(); }

 private:
  friend class Collider;
  friend class Rigidbody;
  struct RuntimeLink;

  struct Slot {
    Collider* collider = nullptr;  // none: a free slot
    // The collider's object and trigger flag, read by every cast and pair test; the flag
    // is refreshed whenever the collider reports a change.
    GameObject* object = nullptr;
    bool trigger = false;
    int proxy = AabbTree::kNull;  // none while it has a body
    Rigidbody* body = nullptr;
    // Re-parentings and bodies turned on or off, anywhere, when `body` was last looked for:
    // while neither moved, and the body is still live, a moved collider has the same body.
    uint64_t bodyParents = 0, bodyChanges = 0;
    uint64_t serial = 0;
    uint64_t order = 0;  // enable order, for overlap results
    Aabb box;
    WorldShape shape;
    // The world rotation the shape was made with, and (a sphere's or a box's) the half size of
    // its box: a collider moved without turning or scaling shifts both by its new centre.
    Quaternion rotation{1, 0, 0, 0};
    Vector3 extent{0.0f};
  };
  struct Contact {
    uint64_t sa, sb;  // serials, sa < sb
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;
    bool announced = false;  // its enter has gone out, so an exit is owed
    bool operator<(const Contact& o) const { return sa != o.sa ? sa < o.sa : sb < o.sb; }
  };
  enum class CastKind { Ray, Sphere, Box };
  struct CastShape {
    CastKind kind;
    Vector3 origin;
    Vector3 dir;
    float radius = 0.0f;
    WorldShape box;
  };

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c, bool deliverExits = true);
  void RefreshCollider(Collider& c);
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);

  void Sync(int slot, bool force);
  // `reshape` makes the shape again even when the collider only moved (its own sizes changed).
  void Refresh(int slot, const Matrix4& m, bool reshape = false);
  void Reshape(Slot& s, const Matrix4& m, const Quaternion& rotation);
  // Colliders with a body move with it nearly every step: they stay out of the tree (a move
  // costs no re-insert) and the few of them are tested one by one.
  void SetBody(int slot, Rigidbody* body);
  Rigidbody* FindBody(Slot& s);
  // Grows each time a body of any world is turned on or off.
  static inline std::atomic<uint64_t> bodyChanges_{0};
  // What a leaf of the tree would hold for a collider with a body: casts test it before the
  // exact shape, so rounding in the tight box never hides a hit.
  Aabb FatBox(const Slot& s) const { return s.box.Expanded(Vector3(tree_.margin())); }
  bool Accepts(const Slot& s, LayerMask mask, QueryTriggerInteraction triggers) const;
  // Returns false for a miss; sets startsInside when the cast begins inside the collider.
  bool CastAgainst(const CastShape& cast, const Slot& s, float maxDistance, ShapeHit& hit, bool& startsInside) const;
  bool CastNearest(const CastShape& cast, RaycastHit* hit, float maxDistance, LayerMask mask,
                   QueryTriggerInteraction triggers);
  void CastAll(const CastShape& cast, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers,
               bool reportStartInside, std::vector<RaycastHit>& out);
  // Calls visit(slot, maxDistance) for every leaf the cast's swept box may touch, as
  // AabbTree::RayCast does. The colliders with bodies are mostly the hero's, which most casts
  // do not look for: those the mask or the trigger rule refuse are passed over first.
  template <typename F>
  void Walk(const CastShape& cast, float maxDistance, const Vector3& extent, LayerMask mask,
            QueryTriggerInteraction triggers, F&& visit);
  void UpdateContacts(std::vector<Contact>& exits, std::vector<Contact>& enters);
  void RebuildDynamic();

  // The colliders without a body whose fat boxes meet `region`, as of one layout of the
  // tree: searches that stay inside the region scan this short list instead of the tree.
  // Any change to those leaves (a collider added, removed, re-inserted, taking or losing
  // a body, or turned into or out of a trigger) bumps staticLayout_ and voids every list.
  struct Local {
    struct Leaf {
      Aabb fat;
      int slot;
    };
    Aabb region;
    uint64_t layout = 0;  // none yet
    // Only the triggers: all a solid collider's contacts can be with.
    bool triggersOnly = false;
    std::vector<Leaf> leaves;
  };
  bool Fresh(const Local& local, const Aabb& box) const {
    return local.layout == staticLayout_ && local.region.Contains(box);
  }
  void Fill(Local& local, const Aabb& box, bool triggersOnly = false);
  // Where a cast of this reach finds its candidates; none when it reaches too far to gain.
  // A roadside sensor asks the same thing every frame and the skates' ground checks ask
  // near each other: enough lists that each keeps its own between frames.
  Local* CastLocal(const Aabb& reach);
  static constexpr int kCastLocals = 8;
  static constexpr float kLocalReach = 20.0f;
  void Deliver(const std::vector<Contact>& events, bool enter);
  Contact* FindContact(uint64_t sa, uint64_t sb);
  // False while a scene is being unloaded: its listeners go with it and hear nothing more.
  bool SceneLive(const Scene& scene) const;

  AabbTree tree_;
  std::vector<Slot> slots_;
  // Parallel to slots_ and dense, so checking every collider for a move each step stays cheap.
  // The matrices sit apart: the scan of every step reads only the small records.
  struct Watch {
    const Transform* transform = nullptr;
    uint32_t changes = ~0u;  // the transform's change count when last read
    int nextOnTransform = -1;  // the next slot whose collider sits on the same transform
  };
  std::vector<Watch> watch_;
  // The transforms that told us they may have moved: a step reads only their colliders (a
  // list starting at the transform's mark), in slot order.
  Transform::ChangeLog moved_;
  // Their slots, a bit each, read back in slot order (the order their boxes go back into the tree).
  std::vector<uint64_t> movedSlots_;
  std::vector<Matrix4> watchMatrix_;  // the matrix each collider's shape was last made from
  std::vector<int> freeSlots_;
  size_t colliderCount_ = 0;
  uint64_t nextOrder_ = 1;
  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<const Transform*> bodyTransforms_;  // parallel to bodies_
  // Bodies registered with any world, so a world can tell when it knows every one.
  static inline std::atomic<size_t> registeredBodies_{0};
  bool bodiesChanged_ = false;
  std::vector<int> dynamicSlots_;  // slots with a body, rebuilt when attachments change
  std::vector<int> dynamicTriggers_;  // the triggers among them, in slot order
  bool dynamicDirty_ = true;
  uint64_t staticLayout_ = 1;
  std::vector<Local> contactLocal_;  // parallel to dynamicSlots_
  Local castLocal_[kCastLocals];
  int nextCastLocal_ = 0;
  std::vector<Contact> contacts_;  // sorted
  // Scratch of the *All casts and overlaps (no callback runs inside them).
  std::vector<std::pair<uint64_t, RaycastHit>> castFound_;
  std::vector<std::pair<uint64_t, Collider*>> overlapFound_;
  std::vector<Contact> scratch_;
  // Kept between steps so events allocate nothing once warm; a step inside a callback
  // finds them taken and uses fresh ones.
  std::vector<Contact> spareExits_, spareEnters_;
  std::vector<std::pair<Ref<Component>, ITriggerListener*>> spareListeners_;
  // The trigger listeners of the objects of bodies (the hero's), heard in every event they
  // take part in: found again only when the object's components change.
  struct KnownListeners {
    Ref<GameObject> object;
    uint64_t version = 0;
    std::vector<std::pair<Ref<Component>, ITriggerListener*>> listeners;
  };
  static constexpr int kKnownListeners = 4;
  KnownListeners knownListeners_[kKnownListeners];
  int nextKnownListeners_ = 0;
  const std::vector<std::pair<Ref<Component>, ITriggerListener*>>& ListenersOf(GameObject& object);
  // The component as a trigger listener, or none. Every event searches a volume's object, whose
  // components are mostly of kinds that hear none: the answer is kept for each class, by its
  // class id, in room made up front (a class first met mid-ride then allocates nothing).
  ITriggerListener* AsListener(Component& component);
  static constexpr size_t kListenerClassRoom = 1024;
  std::vector<int8_t> listenerKinds_;  // by class id: -1 not asked yet, else 0 or 1
  bool stepping_ = false;
  Runtime* runtime_ = nullptr;  // the runtime stepping this world; none once it is gone
};

}  // namespace engine
