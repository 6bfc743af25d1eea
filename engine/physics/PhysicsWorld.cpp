#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {
  // Room for a busy stretch of level from the start: the lists of a step keep their capacity,
  // so a ride allocates nothing per step.
  contacts_.reserve(64);
  scratch_.reserve(64);
  spareExits_.reserve(32);
  spareEnters_.reserve(32);
  for (Local& local : castLocal_) local.leaves.reserve(64);
  spareListeners_.reserve(16);
  for (KnownListeners& k : knownListeners_) k.listeners.reserve(16);
  listenerKinds_.reserve(kListenerClassRoom);
}

PhysicsWorld::~PhysicsWorld() {
  // Colliders and bodies hold the world while registered, so none is left here; a
  // transform still pointing at our log would be a bug, but costs nothing to rule out.
  for (const Watch& w : watch_)
    if (w.transform && w.transform->changeLog() == &moved_) const_cast<Transform*>(w.transform)->SetChangeLog(nullptr);
}

// The runtime owns its world through this service: made on first use, gone after the
// runtime's scenes, when the world forgets the runtime (colliders of other scenes may hold it on).
struct PhysicsWorld::RuntimeLink {
  explicit RuntimeLink(Runtime& runtime) : world(std::make_shared<PhysicsWorld>()) {
    world->runtime_ = &runtime;
    runtime.AddPhysicsStepHook([w = world] { w->Step(Time::fixedDeltaTime()); });
  }
  ~RuntimeLink() { world->runtime_ = nullptr; }
  std::shared_ptr<PhysicsWorld> world;
};

std::shared_ptr<PhysicsWorld> PhysicsWorld::Shared() {
  if (Runtime* rt = Runtime::Current()) return rt->Service<RuntimeLink>().world;
  static std::shared_ptr<PhysicsWorld> detached = std::make_shared<PhysicsWorld>();
  return detached;
}

PhysicsWorld& PhysicsWorld::Current() {
  if (Runtime* rt = Runtime::Current()) return *rt->Service<RuntimeLink>().world;
  return *Shared();
}

// --- registration ------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.slot_ >= 0) return;
  int idx;
  if (!freeSlots_.empty()) {
    idx = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    idx = static_cast<int>(slots_.size());
    slots_.emplace_back();
    watch_.emplace_back();
    watchMatrix_.emplace_back(0.0f);
    movedSlots_.resize((slots_.size() + 63) / 64);
  }
  Slot& s = slots_[static_cast<size_t>(idx)];
  s.collider = &c;
  s.object = &c.gameObject();
  s.trigger = c.isTrigger();
  s.serial = c.serial();
  s.order = nextOrder_++;
  Transform& t = c.transform();
  // The transform's list of our slots starts at its mark; this slot goes first.
  watch_[static_cast<size_t>(idx)] = {&t, ~0u, t.changeLog() == &moved_ ? t.changeLogMark() : -1};
  t.SetChangeLog(&moved_, idx);
  watchMatrix_[static_cast<size_t>(idx)] = t.localToWorldMatrix();
  Reshape(s, t.localToWorldMatrix(), t.rotation());
  s.body = FindBody(s);
  if (s.body) {
    dynamicDirty_ = true;
  } else {
    s.proxy = tree_.Insert(s.box, static_cast<uint32_t>(idx));
    ++staticLayout_;
  }
  c.slot_ = idx;
  ++colliderCount_;
}

void PhysicsWorld::RemoveCollider(Collider& c, bool deliverExits) {
  if (c.slot_ < 0) return;
  Slot& s = slots_[static_cast<size_t>(c.slot_)];
  if (s.proxy != AabbTree::kNull) {
    tree_.Remove(s.proxy);
    ++staticLayout_;
  }
  if (s.body) dynamicDirty_ = true;
  s = Slot{};
  auto* t = const_cast<Transform*>(watch_[static_cast<size_t>(c.slot_)].transform);
  if (t->changeLog() == &moved_) {
    int first = t->changeLogMark();
    int* link = &first;
    while (*link >= 0 && *link != c.slot_) link = &watch_[static_cast<size_t>(*link)].nextOnTransform;
    if (*link == c.slot_) *link = watch_[static_cast<size_t>(c.slot_)].nextOnTransform;
    if (first >= 0) {
      t->SetChangeLog(&moved_, first);
    } else {
      // Its last collider gone: the transform may now be freed, so it leaves the log too.
      t->SetChangeLog(nullptr);
      std::erase(moved_.changed, t);
    }
  }
  watch_[static_cast<size_t>(c.slot_)] = Watch{};
  watchMatrix_[static_cast<size_t>(c.slot_)] = Matrix4(0.0f);
  freeSlots_.push_back(c.slot_);
  c.slot_ = -1;
  --colliderCount_;

  const uint64_t serial = c.serial();
  std::vector<Contact> ended;
  std::erase_if(contacts_, [&](const Contact& k) {
    if (k.sa != serial && k.sb != serial) return false;
    if (k.announced) ended.push_back(k);
    return true;
  });
  if (deliverExits && !ended.empty()) Deliver(ended, false);
}

void PhysicsWorld::RefreshCollider(Collider& c) {
  if (c.slot_ >= 0) Sync(c.slot_, true);
}

void PhysicsWorld::AddBody(Rigidbody& b) {
  bodies_.emplace_back(&b);
  bodyTransforms_.push_back(&b.transform());
  bodiesChanged_ = true;
  bodyChanges_.fetch_add(1, std::memory_order_relaxed);
  registeredBodies_.fetch_add(1, std::memory_order_relaxed);
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
  const size_t gone = std::erase_if(bodies_, [&](const Ref<Rigidbody>& r) { return r.Get() == &b || !r; });
  bodyTransforms_.clear();
  for (const Ref<Rigidbody>& r : bodies_) bodyTransforms_.push_back(&r->transform());
  bodyChanges_.fetch_add(1, std::memory_order_relaxed);
  registeredBodies_.fetch_sub(gone, std::memory_order_relaxed);
  // Colliders still naming it must let go now: the body may be freed before the next step.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].collider && slots_[i].body == &b) SetBody(static_cast<int>(i), nullptr);
  bodiesChanged_ = true;
}

// --- stepping ------------------------------------------------------------------

void PhysicsWorld::Sync(int slot, bool force) {
  Watch& w = watch_[static_cast<size_t>(slot)];
  const Matrix4& m = w.transform->localToWorldMatrix();
  if (force || std::memcmp(&m, &watchMatrix_[static_cast<size_t>(slot)], sizeof(Matrix4)) != 0) Refresh(slot, m, force);
}

void PhysicsWorld::Reshape(Slot& s, const Matrix4& m, const Quaternion& rotation) {
  s.shape = s.collider->ComputeShape(m, rotation);
  s.rotation = rotation;
  if (s.shape.kind == WorldShape::Kind::Capsule) {
    s.box = s.shape.Bounds();
  } else {
    s.extent = s.shape.Extent();
    s.box = {s.shape.p0 - s.extent, s.shape.p0 + s.extent};
  }
}

void PhysicsWorld::Refresh(int slot, const Matrix4& m, bool reshape) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  Matrix4& last = watchMatrix_[static_cast<size_t>(slot)];
  const Quaternion rotation = s.collider->transform().rotation();
  // Moved without turning or scaling (the same rotation, the same first three columns):
  // the shape keeps its axes and sizes, and only its centre goes.
  const bool shifted = !reshape && std::memcmp(&rotation, &s.rotation, sizeof(Quaternion)) == 0 &&
                       std::memcmp(&m, &last, 3 * sizeof(Vector4)) == 0 && s.collider->ShiftShape(m, s.shape);
  last = m;
  if (s.trigger != s.collider->isTrigger()) {
    s.trigger = !s.trigger;
    if (s.proxy != AabbTree::kNull) ++staticLayout_;  // the lists keep the flag of each leaf
    if (s.body) dynamicDirty_ = true;  // it joins or leaves the triggers with bodies
  }
  if (shifted) s.box = {s.shape.p0 - s.extent, s.shape.p0 + s.extent};
  else Reshape(s, m, rotation);
  if (s.proxy != AabbTree::kNull && tree_.Move(s.proxy, s.box)) ++staticLayout_;
  // A moved collider may have been re-parented under another body.
  Rigidbody* body = s.body;
  if (s.bodyParents != Transform::parentChanges() || s.bodyChanges != bodyChanges_.load(std::memory_order_relaxed) ||
      (body && (!body->isActiveAndEnabled() || body->IsDestroying())))
    body = FindBody(s);
  SetBody(slot, body);
}

Rigidbody* PhysicsWorld::FindBody(Slot& s) {
  s.bodyParents = Transform::parentChanges();
  s.bodyChanges = bodyChanges_.load(std::memory_order_relaxed);
  // A live body is a registered one. While every registered body is ours, a collider with
  // none of them on its object or above has no body, and its components need no search.
  if (bodies_.size() == registeredBodies_.load(std::memory_order_relaxed)) {
    bool above = false;
    for (const Transform* t = &s.collider->transform(); t && !above; t = t->parent())
      above = std::find(bodyTransforms_.begin(), bodyTransforms_.end(), t) != bodyTransforms_.end();
    if (!above) return nullptr;
  }
  return s.collider->attachedRigidbody();
}

void PhysicsWorld::SetBody(int slot, Rigidbody* body) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  if (body == s.body) return;
  if (!s.body) {
    tree_.Remove(s.proxy);
    s.proxy = AabbTree::kNull;
  } else if (!body) {
    s.proxy = tree_.Insert(s.box, static_cast<uint32_t>(slot));
  }
  s.body = body;
  dynamicDirty_ = true;
  ++staticLayout_;
}

void PhysicsWorld::SyncTransforms() {
  size_t first = movedSlots_.size(), last = 0;  // the words with bits set
  for (const Transform* t : moved_.changed)
    if (t->changeLog() == &moved_)
      for (int i = t->changeLogMark(); i >= 0; i = watch_[static_cast<size_t>(i)].nextOnTransform) {
        const size_t word = static_cast<size_t>(i) / 64;
        movedSlots_[word] |= uint64_t{1} << (i % 64);
        first = std::min(first, word);
        last = std::max(last, word);
      }
  moved_.changed.clear();
  for (size_t word = first; word <= last && word < movedSlots_.size(); ++word)
    for (uint64_t bits = std::exchange(movedSlots_[word], 0); bits; bits &= bits - 1) {
      const size_t i = word * 64 + static_cast<size_t>(std::countr_zero(bits));
      Watch& w = watch_[i];
      if (!w.transform || w.transform->changeCount() == w.changes) continue;  // untouched since last read
      const Matrix4& m = w.transform->localToWorldMatrix();
      w.changes = w.transform->changeCount();
      if (std::memcmp(&m, &watchMatrix_[i], sizeof(Matrix4)) != 0) Refresh(static_cast<int>(i), m);
    }
  if (bodiesChanged_) {
    bodiesChanged_ = false;
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].collider) SetBody(static_cast<int>(i), FindBody(slots_[i]));
  }
}

void PhysicsWorld::Step(float dt) {
  if (stepping_) return;
  stepping_ = true;
  // Bodies move first, so a collider moved both by game code and by its body is picked
  // up once, with the whole step's displacement (which sizes its fat box ahead).
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* b = bodies_[i].Get()) b->Integrate(dt, gravity);
  SyncTransforms();
  std::vector<Contact> exits = std::move(spareExits_), enters = std::move(spareEnters_);
  exits.clear();
  enters.clear();
  UpdateContacts(exits, enters);
  stepping_ = false;
  Deliver(exits, false);
  Deliver(enters, true);
  exits.clear();  // no references held past the step
  enters.clear();
  spareExits_ = std::move(exits);
  spareEnters_ = std::move(enters);
}

void PhysicsWorld::RebuildDynamic() {
  if (!dynamicDirty_) return;
  dynamicSlots_.clear();
  dynamicTriggers_.clear();
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].collider && slots_[i].body) {
      dynamicSlots_.push_back(static_cast<int>(i));
      if (slots_[i].trigger) dynamicTriggers_.push_back(static_cast<int>(i));
    }
  dynamicDirty_ = false;
}

void PhysicsWorld::Fill(Local& local, const Aabb& box, bool triggersOnly) {
  // Room to move: a riding hero crosses this in a few steps, and then fills it again.
  local.region = box.Expanded(Vector3(1.5f));
  local.layout = staticLayout_;
  local.triggersOnly = triggersOnly;
  local.leaves.clear();
  tree_.Query(local.region, [&](uint32_t idx) {
    const Slot& s = slots_[idx];
    if (s.trigger || !triggersOnly) local.leaves.push_back({tree_.FatBox(s.proxy), static_cast<int>(idx)});
    return true;
  });
}

PhysicsWorld::Local* PhysicsWorld::CastLocal(const Aabb& reach) {
  const Vector3 size = reach.max - reach.min;
  if (!(size.x <= kLocalReach && size.y <= kLocalReach && size.z <= kLocalReach)) return nullptr;  // long (or endless) casts
  for (Local& local : castLocal_)
    if (Fresh(local, reach)) return &local;
  Local& local = castLocal_[nextCastLocal_];
  nextCastLocal_ = (nextCastLocal_ + 1) % kCastLocals;
  Fill(local, reach);
  return &local;
}

void PhysicsWorld::UpdateContacts(std::vector<Contact>& exits, std::vector<Contact>& enters) {
  RebuildDynamic();
  // The bodies just moved: their colliders follow. Those on a transform that reports to us
  // were read with every moved transform just now; one of another world's log still needs it.
  for (int idx : dynamicSlots_)
    if (watch_[static_cast<size_t>(idx)].transform->changeLog() != &moved_) Sync(idx, false);
  RebuildDynamic();  // a moved collider may have changed body
  // Never shrunk: a list kept for a collider gone stays for the next (its region decides
  // whether it still fits), with its capacity.
  if (contactLocal_.size() < dynamicSlots_.size()) {
    contactLocal_.resize(dynamicSlots_.size());
    for (Local& local : contactLocal_) local.leaves.reserve(64);
  }

  scratch_.clear();
  // `d` has a body; its shape goes first into the overlap test.
  auto pair = [&](const Slot& d, const Slot& s) {
    if (s.body == d.body) return;  // parts of one body never touch each other
    if (!d.trigger && !s.trigger) return;
    if (!d.box.Overlaps(s.box) || !geometry::Overlap(d.shape, s.shape)) return;
    const bool dFirst = d.serial < s.serial;
    const Slot& a = dFirst ? d : s;
    const Slot& b = dFirst ? s : d;
    scratch_.push_back({a.serial, b.serial, a.collider, b.collider, a.body, b.body});
  };
  for (size_t k = 0; k < dynamicSlots_.size(); ++k) {
    const Slot& d = slots_[static_cast<size_t>(dynamicSlots_[k])];
    if (!d.collider || !d.body) continue;
    // The leaves whose fat boxes meet this collider's box, as a walk of the tree finds them,
    // from the list around it; a solid collider's list holds only the triggers among them.
    Local& local = contactLocal_[k];
    if (!Fresh(local, d.box) || local.triggersOnly != !d.trigger) Fill(local, d.box, !d.trigger);
    for (const Local::Leaf& leaf : local.leaves)
      if (leaf.fat.Overlaps(d.box)) pair(d, slots_[static_cast<size_t>(leaf.slot)]);
  }
  // Two colliders with bodies meet once, the one of the lower serial first; a pair needs a
  // trigger, and one of two triggers meets the other from the lower slot.
  for (int t : dynamicTriggers_)
    for (int other : dynamicSlots_) {
      const Slot& o = slots_[static_cast<size_t>(other)];
      if (other == t || (o.trigger && other < t)) continue;
      const Slot& d = slots_[static_cast<size_t>(t)];
      if (d.serial < o.serial) pair(d, o);
      else pair(o, d);
    }
  std::sort(scratch_.begin(), scratch_.end());
  size_t i = 0, j = 0;
  while (i < contacts_.size() || j < scratch_.size()) {
    if (j == scratch_.size() || (i < contacts_.size() && contacts_[i] < scratch_[j])) {
      exits.push_back(contacts_[i++]);
    } else if (i == contacts_.size() || scratch_[j] < contacts_[i]) {
      enters.push_back(scratch_[j++]);
    } else {
      scratch_[j++].announced = contacts_[i++].announced;
    }
  }
  contacts_.swap(scratch_);
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(uint64_t sa, uint64_t sb) {
  Contact key{sa, sb, {}, {}, {}, {}};
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key);
  return it != contacts_.end() && it->sa == sa && it->sb == sb ? &*it : nullptr;
}

void PhysicsWorld::Deliver(const std::vector<Contact>& events, bool enter) {
  for (const Contact& c : events) {
    if (enter) {
      // An earlier callback may already have ended this contact (and it was never heard of).
      Contact* live = FindContact(c.sa, c.sb);
      if (!live) continue;
      live->announced = true;
    }
    for (int side = 0; side < 2; ++side) {
      Collider* self = side ? c.b.Get() : c.a.Get();
      if (!self) break;
      Ref<GameObject> targets[2] = {&self->gameObject(), nullptr};
      Rigidbody* body = side ? c.bodyB.Get() : c.bodyA.Get();
      if (body && &body->gameObject() != &self->gameObject()) targets[1] = &body->gameObject();
      for (int t = 0; t < 2; ++t) {
        GameObject* obj = targets[t].Get();
        if (!obj || obj->IsDestroying() || !SceneLive(obj->scene())) continue;
        auto listeners = std::move(spareListeners_);
        listeners.clear();
        if (body) {
          const auto& known = ListenersOf(*obj);
          listeners.assign(known.begin(), known.end());
        } else {
          for (auto& comp : obj->components())
            if (auto* listener = AsListener(*comp)) listeners.emplace_back(comp.get(), listener);
        }
        for (const auto& [ref, listener] : listeners) {
          Component* comp = ref.Get();
          if (!comp || !comp->isActiveAndEnabled() || comp->IsDestroying()) continue;
          Collider* a = c.a.Get();
          Collider* b = c.b.Get();
          if (!a || !b) break;
          // A callback may have ended this contact meanwhile; its exit has then gone out already.
          if (enter && !FindContact(c.sa, c.sb)) break;
          Collider& other = side ? *a : *b;
          if (enter) listener->OnTriggerEnter(other);
          else listener->OnTriggerExit(other);
        }
        listeners.clear();
        spareListeners_ = std::move(listeners);
      }
    }
  }
}

const std::vector<std::pair<Ref<Component>, ITriggerListener*>>& PhysicsWorld::ListenersOf(GameObject& object) {
  for (KnownListeners& k : knownListeners_)
    if (k.object.Get() == &object && k.version == object.componentsVersion()) return k.listeners;
  KnownListeners& k = knownListeners_[nextKnownListeners_];
  nextKnownListeners_ = (nextKnownListeners_ + 1) % kKnownListeners;
  k.object = &object;
  k.version = object.componentsVersion();
  k.listeners.clear();
  for (auto& comp : object.components())
    if (auto* listener = AsListener(*comp)) k.listeners.emplace_back(comp.get(), listener);
  return k.listeners;
}

ITriggerListener* PhysicsWorld::AsListener(Component& component) {
  const uint32_t k = component.classId();
  if (k >= listenerKinds_.size()) listenerKinds_.resize(k + 1, -1);
  int8_t& kind = listenerKinds_[k];
  if (kind < 0) kind = dynamic_cast<ITriggerListener*>(&component) != nullptr;
  return kind ? dynamic_cast<ITriggerListener*>(&component) : nullptr;
}

bool PhysicsWorld::SceneLive(const Scene& scene) const {
  if (!runtime_) return true;  // a scene of no runtime: nothing tells us it is going
  for (auto& s : runtime_->scenes())
    if (s.get() == &scene) return true;  // a scene being unloaded has left this list already
  return false;
}

// --- queries -------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Slot& s, LayerMask mask, QueryTriggerInteraction triggers) const {
  if (!s.collider || !mask.Contains(s.object->layer())) return false;
  if (!s.trigger) return true;
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

bool PhysicsWorld::CastAgainst(const CastShape& cast, const Slot& s, float maxDistance, ShapeHit& hit,
                               bool& startsInside) const {
  startsInside = false;
  auto inside = [&] {
    startsInside = true;
    hit.distance = 0.0f;
    hit.point = cast.origin;
    hit.normal = -cast.dir;
    return true;
  };
  switch (cast.kind) {
    case CastKind::Ray:
      if (geometry::PointDistance(s.shape, cast.origin) <= 0.0f) return false;
      return geometry::CastRay(s.shape, cast.origin, cast.dir, maxDistance, 0.0f, hit);
    case CastKind::Sphere:
      if (geometry::PointDistance(s.shape, cast.origin) <= cast.radius) return inside();
      return geometry::CastRay(s.shape, cast.origin, cast.dir, maxDistance, cast.radius, hit);
    default:
      switch (geometry::Sweep(cast.box, cast.dir, maxDistance, s.shape, hit)) {
        case geometry::SweepResult::StartsInside: return inside();
        case geometry::SweepResult::Hit: return true;
        default: return false;
      }
  }
}

template <typename F>
void PhysicsWorld::Walk(const CastShape& cast, float maxDistance, const Vector3& extent, LayerMask mask,
                        QueryTriggerInteraction triggers, F&& visit) {
  // What the swept shape can reach; a short cast near the last ones reads a list, not the tree.
  Aabb reach{cast.origin, cast.origin};
  for (int i = 0; i < 3; ++i) {
    if (cast.dir[i] == 0.0f) continue;
    const float end = cast.origin[i] + cast.dir[i] * maxDistance;
    reach.min[i] = std::min(reach.min[i], end);
    reach.max[i] = std::max(reach.max[i], end);
  }
  reach = reach.Expanded(extent);
  // The leaves a walk of the tree would call and the colliders with bodies, in another
  // order; a cast's answer does not depend on the order (the nearest hit, ties to the
  // lowest serial; or all, sorted).
  Vector3 inv;
  for (int i = 0; i < 3; ++i) inv[i] = cast.dir[i] != 0.0f ? 1.0f / cast.dir[i] : INFINITY;
  RebuildDynamic();
  float limit = maxDistance;
  auto touch = [&](const Aabb& fat, int slot) {
    if (!AabbTree::SegmentTouches(fat, extent, cast.origin, cast.dir, inv, limit)) return true;
    const float m = visit(static_cast<uint32_t>(slot), limit);
    if (m < 0.0f) return false;
    limit = m;
    return true;
  };
  if (Local* local = CastLocal(reach)) {
    // Most casts look for one layer or two: the filter passes over more leaves, and sooner,
    // than the slab test.
    for (const Local::Leaf& leaf : local->leaves)
      if (Accepts(slots_[static_cast<size_t>(leaf.slot)], mask, triggers) && !touch(leaf.fat, leaf.slot)) return;
  } else {
    bool stopped = false;
    tree_.RayCast(cast.origin, cast.dir, maxDistance, extent, [&](uint32_t idx, float m) {
      m = visit(idx, m);
      if (m < 0.0f) stopped = true;
      else limit = m;
      return m;
    });
    if (stopped) return;
  }
  for (int slot : dynamicSlots_) {
    const Slot& s = slots_[static_cast<size_t>(slot)];
    if (Accepts(s, mask, triggers) && !touch(FatBox(s), slot)) return;
  }
}

bool PhysicsWorld::CastNearest(const CastShape& cast, RaycastHit* out, float maxDistance, LayerMask mask,
                               QueryTriggerInteraction triggers) {
  if (autoSyncTransforms) SyncTransforms();
  Vector3 extent(0.0f);
  if (cast.kind == CastKind::Sphere) extent = Vector3(cast.radius);
  if (cast.kind == CastKind::Box) {
    Aabb b = cast.box.Bounds();
    extent = (b.max - b.min) * 0.5f;
  }
  int best = -1;
  ShapeHit bestHit;
  auto visit = [&](uint32_t idx, float limit) -> float {
    const Slot& s = slots_[idx];
    if (!Accepts(s, mask, triggers)) return limit;
    ShapeHit h;
    bool startsInside;
    if (!CastAgainst(cast, s, limit, h, startsInside) || startsInside) return limit;
    if (best >= 0 && h.distance == bestHit.distance && s.serial > slots_[static_cast<size_t>(best)].serial)
      return limit;
    best = static_cast<int>(idx);
    bestHit = h;
    return h.distance;
  };
  Walk(cast, maxDistance, extent, mask, triggers, visit);
  if (best < 0) return false;
  if (out) *out = {bestHit.point, bestHit.normal, bestHit.distance, slots_[static_cast<size_t>(best)].collider};
  return true;
}

void PhysicsWorld::CastAll(const CastShape& cast, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers,
                           bool reportStartInside, std::vector<RaycastHit>& out) {
  out.clear();
  if (autoSyncTransforms) SyncTransforms();
  Vector3 extent(0.0f);
  if (cast.kind == CastKind::Sphere) extent = Vector3(cast.radius);
  if (cast.kind == CastKind::Box) {
    Aabb b = cast.box.Bounds();
    extent = (b.max - b.min) * 0.5f;
  }
  auto& found = castFound_;
  found.clear();
  auto visit = [&](uint32_t idx, float limit) -> float {
    const Slot& s = slots_[idx];
    if (!Accepts(s, mask, triggers)) return limit;
    ShapeHit h;
    bool startsInside;
    if (CastAgainst(cast, s, limit, h, startsInside) && (reportStartInside || !startsInside))
      found.push_back({s.serial, RaycastHit{h.point, h.normal, h.distance, s.collider}});
    return limit;
  };
  Walk(cast, maxDistance, extent, mask, triggers, visit);
  std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
    return x.second.distance != y.second.distance ? x.second.distance < y.second.distance : x.first < y.first;
  });
  for (auto& f : found) out.push_back(f.second);
}

namespace {
// A usable direction and distance, or false when the cast can hit nothing.
bool Prepare(const Vector3& direction, float maxDistance, Vector3& dir) {
  dir = Normalized(direction);
  return dir != Vec3::zero && maxDistance >= 0.0f;
}
}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction triggers) {
  CastShape cast{CastKind::Ray, origin, {}, 0.0f, {}};
  if (!Prepare(direction, maxDistance, cast.dir)) return false;
  return CastNearest(cast, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  RaycastAll(origin, direction, maxDistance, mask, triggers, hits);
  return hits;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
  out.clear();
  CastShape cast{CastKind::Ray, origin, {}, 0.0f, {}};
  if (Prepare(direction, maxDistance, cast.dir)) CastAll(cast, maxDistance, mask, triggers, false, out);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
  CastShape cast{CastKind::Sphere, origin, {}, std::max(0.0f, radius), {}};
  if (!Prepare(direction, maxDistance, cast.dir)) return false;
  return CastNearest(cast, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                    float maxDistance, LayerMask mask,
                                                    QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  SphereCastAll(origin, radius, direction, maxDistance, mask, triggers, hits);
  return hits;
}

void PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                 LayerMask mask, QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
  out.clear();
  CastShape cast{CastKind::Sphere, origin, {}, std::max(0.0f, radius), {}};
  if (Prepare(direction, maxDistance, cast.dir)) CastAll(cast, maxDistance, mask, triggers, true, out);
}

bool PhysicsWorld::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                           RaycastHit* hit, const Quaternion& orientation, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
  CastShape cast{CastKind::Box, center, {}, 0.0f, WorldShape::Box(center, orientation, halfExtents)};
  if (!Prepare(direction, maxDistance, cast.dir)) return false;
  return CastNearest(cast, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                                 const Vector3& direction, const Quaternion& orientation,
                                                 float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  BoxCastAll(center, halfExtents, direction, orientation, maxDistance, mask, triggers, hits);
  return hits;
}

void PhysicsWorld::BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                              const Quaternion& orientation, float maxDistance, LayerMask mask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
  out.clear();
  CastShape cast{CastKind::Box, center, {}, 0.0f, WorldShape::Box(center, orientation, halfExtents)};
  if (Prepare(direction, maxDistance, cast.dir)) CastAll(cast, maxDistance, mask, triggers, true, out);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  OverlapSphere(position, radius, mask, triggers, out);
  return out;
}

void PhysicsWorld::OverlapSphere(const Vector3& position, float radius, LayerMask mask,
                                 QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
  out.clear();
  if (autoSyncTransforms) SyncTransforms();
  radius = std::max(0.0f, radius);
  Aabb query{position - Vector3(radius), position + Vector3(radius)};
  auto& found = overlapFound_;
  found.clear();
  auto visit = [&](uint32_t idx) {
    const Slot& s = slots_[idx];
    if (Accepts(s, mask, triggers) && s.box.Overlaps(query) && geometry::PointDistance(s.shape, position) <= radius)
      found.push_back({s.order, s.collider});
    return true;
  };
  // A small sphere reads the list around the last searches, as short casts do: the same leaves.
  if (Local* local = CastLocal(query)) {
    for (const Local::Leaf& leaf : local->leaves)
      if (leaf.fat.Overlaps(query)) visit(static_cast<uint32_t>(leaf.slot));
  } else {
    tree_.Query(query, visit);
  }
  RebuildDynamic();
  for (int slot : dynamicSlots_) visit(static_cast<uint32_t>(slot));
  std::sort(found.begin(), found.end());
  for (auto& f : found) out.push_back(f.second);
}

}  // namespace engine
