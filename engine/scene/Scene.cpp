/*
 * Owns the scene's objects and takes their components through waking, enabling, starting, phase
 * calls and destruction. RefreshActivation finds which objects of a tree changed state and updates
 * their components; Activate enters a component in its phase lists and the start queue. RunPhase
 * skips components not yet started, so RunStarts has to run before a new one gets its first phase
 * call. Callbacks may re-enter the scene, so phase lists get holes instead of shrinking during a
 * pass. Destroy only marks and queues; FlushDestroyed carries it out.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <functional>

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  tearingDown_ = true;
  for (GameObject* root : RootObjects()) DestroyImmediate(*root);
}

void Scene::Register(GameObject& o) {
  o.sceneIndex_ = objects_.size();
  objects_.emplace_back(&o);
}

void Scene::Unregister(GameObject& o) {
  // Creation order stays for lookups: a hole now, squeezed out once holes are half the list.
  std::unique_ptr<GameObject> doomed = std::move(objects_[o.sceneIndex_]);
  ++objectHoles_;
  // With 10 entries, five holes stay (10 is not above 10) and the sixth compacts. The object is
  // freed only afterwards, when the list is consistent again.
  if (objectHoles_ * 2 > objects_.size()) CompactObjects();
  doomed.reset();
}

void Scene::CompactObjects() {
  size_t w = 0;
  for (size_t r = 0; r < objects_.size(); ++r)
    if (objects_[r]) {
      // sceneIndex_ must follow the move: Unregister uses it to find the entry and the registry
      // sorts by it.
      objects_[r]->sceneIndex_ = w;
      if (w != r) objects_[w] = std::move(objects_[r]);
      ++w;
    }
  objects_.resize(w);
  objectHoles_ = 0;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto* o = new GameObject(*this, std::move(name));
  Register(*o);
  if (parent) {
    // What SetParent(parent, false) does to a fresh object, without reading the world poses
    // it would keep: its local pose stays and its world one is still to be worked out.
    Transform& t = o->transform();
    t.parent_ = parent;
    parent->children_.push_back(&t);
    parent->owner_->HierarchyChanged();
  }
  // Under an inactive parent (a template being built) a fresh object stays inactive: nothing wakes.
  if (!parent || parent->gameObject().activeInHierarchy()) RefreshActivation(*o);
  return *o;
}

GameObject& Scene::Build(std::string name, const std::function<void(GameObject&)>& build, Transform* parent) {
  GameObject& root = CreateObject(std::move(name), parent);
  // CreateObject may already have made the root active. It has no components yet, so turning it
  // off again calls nothing.
  root.suspended_ = true;
  RefreshActivation(root);
  if (build) build(root);
  root.suspended_ = false;
  RefreshActivation(root);
  return root;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
  return Build(prefab.name + "(Clone)", prefab.build, parent);
}

GameObject& Scene::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
  GameObject& root = CreateObject(prefab.name + "(Clone)", parent);
  root.suspended_ = true;
  RefreshActivation(root);
  // Placed before the recipe runs, so the recipe and every Awake see the final pose.
  root.transform().SetPositionAndRotation(position, rotation);
  if (prefab.build) prefab.build(root);
  root.suspended_ = false;
  RefreshActivation(root);
  return root;
}

void Scene::CollectActivation(GameObject& o, bool parentActive, ActivationLists& lists) {
  bool now = o.activeSelf_ && !o.suspended_ && parentActive;
  if (now == o.activeInHierarchy_) return;  // nothing below changes either
  o.activeInHierarchy_ = now;
  (now ? lists.on : lists.off).push_back(&o);
  for (Transform* c : o.transform().children()) CollectActivation(c->gameObject(), now, lists);
}

// Callbacks may call SetActive and land here again, so each nesting depth has its own lists. They
// are held by pointer, which keeps the outer call's reference valid when activationLists_ grows.
void Scene::RefreshActivation(GameObject& root) {
  if (activationDepth_ == activationLists_.size()) activationLists_.push_back(std::make_unique<ActivationLists>());
  ActivationLists& lists = *activationLists_[activationDepth_];
  struct Depth {
    size_t& depth;
    ~Depth() { --depth; }
  } depth{++activationDepth_};
  lists.on.clear();
  lists.off.clear();
  lists.woken.clear();

  Transform* parent = root.transform().parent();
  CollectActivation(root, parent ? parent->gameObject().activeInHierarchy() : true, lists);

  for (GameObject* o : lists.off)
    for (size_t i = 0; i < o->components_.size(); ++i)
      if (o->components_[i]->live_) Deactivate(*o->components_[i]);

  // Wake the whole tree first, then enable it, so Awake can rely on its siblings existing.
  lists.woken.assign(lists.on.begin(), lists.on.end());
  // Refs, because a callback on one object may destroy another that is still waiting here.
  for (auto& ref : lists.woken) {
    GameObject* o = ref.Get();
    for (size_t i = 0; o && i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!c.awoken_ && o->activeInHierarchy_) Awaken(c);
    }
  }
  for (auto& ref : lists.woken) {
    GameObject* o = ref.Get();
    for (size_t i = 0; o && i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      // Tested afresh: an Awake or OnEnable earlier in this pass may have disabled this component,
      // activated it already or switched its object off.
      if (c.enabled_ && c.awoken_ && !c.live_ && o->activeInHierarchy_ && !c.IsDestroying()) Activate(c);
    }
  }
}

void Scene::Awaken(Component& c) {
  // Set before the call, so a nested refresh does not wake it twice and SetEnabled works inside
  // Awake.
  c.awoken_ = true;
  c.Awake();
}

void Scene::Activate(Component& c) {
  // Set before OnEnable, so that routines can be started there and disabling itself goes through
  // Deactivate.
  c.live_ = true;
  c.OnEnable();
  if (!c.live_) return;  // it disabled itself
  // Bit 1 << p matches PhaseBits: 1 fixed, 2 update, 4 late. The slot test matters when OnEnable
  // switched the component off and on again, since the inner Activate has then listed it already.
  for (int p = 0; p < 3; ++p)
    if (c.phases_ & (1 << p) && c.slot_[p] < 0) {
      c.slot_[p] = static_cast<int32_t>(phases_[p].size());
      phases_[p].push_back({&c, (c.phases_ & kPhasePresentationOnly) != 0});
    }
  // A component switched off and on before its Start keeps its single queue entry.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
  }
}

void Scene::Deactivate(Component& c) {
  c.live_ = false;
  for (int p = 0; p < 3; ++p)
    if (c.slot_[p] >= 0) {
      // The entry is emptied rather than erased: a pass may be walking this list, and the other
      // components' slots must stay right.
      phases_[p][static_cast<size_t>(c.slot_[p])].component = nullptr;
      c.slot_[p] = -1;
      ++holes_[p];
    }
  // live_ is already false, so OnDisable cannot start new routines after this.
  routines_.StopAll(&c);
  c.OnDisable();
}

void Scene::RunStarts() {
  // The size is read each time round, so components enabled by a Start are started in this same
  // run.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].Get();
    if (!c) continue;
    // Cleared even if the component is not live now, so that its next Activate queues it again.
    c->startQueued_ = false;
    if (c->live_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
  startQueue_.clear();
}

void Scene::CompactPhase(int p) {
  // Moving entries under a running pass would make its index skip or repeat components.
  if (holes_[p] == 0 || iterating_[p] > 0) return;
  auto& list = phases_[p];
  size_t w = 0;
  for (size_t r = 0; r < list.size(); ++r)
    if (list[r].component) {
      // From [A, hole, B], B moves from slot 2 to 1; order is kept.
      list[r].component->slot_[p] = static_cast<int32_t>(w);
      list[w++] = list[r];
    }
  list.resize(w);
  holes_[p] = 0;
}

void Scene::RunPhase(int p) {
  CompactPhase(p);
  ++iterating_[p];
  auto& list = phases_[p];
  const size_t n = list.size();  // components enabled during the pass wait for the next one
  // Read once, so switching presentation during a pass takes effect from the next one.
  const bool skipPresentation = !Presentation::IsOn();
  for (size_t i = 0; i < n; ++i) {
    if (skipPresentation && list[i].presentationOnly) continue;
    Component* c = list[i].component;
    if (!c || !c->started_) continue;
    switch (p) {
      case 0: c->FixedUpdate(); break;
      case 1: c->Update(); break;
      default: c->LateUpdate(); break;
    }
  }
  --iterating_[p];
  CompactPhase(p);
}

void Scene::RunFixedUpdate() { RunPhase(0); }
void Scene::RunUpdate() { RunPhase(1); }
void Scene::RunLateUpdate() { RunPhase(2); }
void Scene::RunRoutines() { routines_.Tick(); }

void Scene::BroadcastFocus(bool focused) {
  // Gathered before calling anyone, since a callback may add or destroy objects and components.
  std::vector<Ref<Component>> live;
  for (auto& o : objects_)
    if (o)
      for (auto& c : o->components_)
        if (c->live_) live.emplace_back(c.get());
  for (auto& r : live)
    if (Component* c = r.Get()) c->OnApplicationFocus(focused);
}

void Scene::Destroy(GameObject& object) {
  if (object.destroying_) return;
  // Marked now, so Find skips it and a repeated request is ignored; its children are marked only
  // when the destruction is carried out.
  object.destroying_ = true;
  destroyObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  destroyComponents_.emplace_back(&component);
}

void Scene::DestroyComponentNow(Component& c) {
  GameObject& o = c.gameObject();
  if (c.live_) Deactivate(c);
  if (c.awoken_) c.OnDestroy();
  auto& list = o.components_;
  // Searched for only after the callbacks, which may have changed the list.
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    std::unique_ptr<Component> doomed = std::move(*it);
    // The registry casts its members, so the component leaves while still whole; doomed frees it
    // at the end of this block, after the versions have grown.
    registry_.Remove(c);
    list.erase(it);
    ++o.componentsVersion_;
    o.HierarchyChanged();
  }
}

void Scene::DestroyImmediate(Component& component) {
  // Marked first, so GetComponent passes over it during its callbacks and OnDisable cannot enable
  // it again.
  component.destroying_ = true;
  DestroyComponentNow(component);
}

void Scene::DestroyImmediate(GameObject& object) {
  if (destroyDepth_ == destroyLists_.size()) destroyLists_.push_back(std::make_unique<DestroyLists>());
  DestroyLists& lists = *destroyLists_[destroyDepth_];
  struct Depth {
    size_t& depth;
    ~Depth() { --depth; }
  } depth{++destroyDepth_};
  std::vector<GameObject*>& tree = lists.tree;  // pre-order
  std::vector<GameObject*>& pending = lists.pending;
  tree.clear();
  pending.assign(1, &object);
  while (!pending.empty()) {
    GameObject* o = pending.back();
    pending.pop_back();
    o->destroying_ = true;
    tree.push_back(o);
    const auto& children = o->transform().children();
    // Pushed in reverse, so the first child is popped first and tree comes out in pre-order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(&(*it)->gameObject());
  }
  // The whole tree is disabled before the first OnDestroy, so no component in it gets OnDisable
  // after another's OnDestroy.
  for (GameObject* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i)
      if (o->components_[i]->live_) Deactivate(*o->components_[i]);
  for (GameObject* o : tree) {
    o->activeInHierarchy_ = false;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      c.destroying_ = true;
      if (c.awoken_) c.OnDestroy();
    }
  }
  Ref<GameObject> alive(&object);
  if (!alive) return;
  if (Transform* p = object.transform().parent()) {
    auto& sib = p->children_;
    sib.erase(std::find(sib.begin(), sib.end(), &object.transform()));
    object.transform().parent_ = nullptr;
    // The old parent and its ancestors have lost a child, so versions kept for their trees must go
    // stale.
    p->gameObject().HierarchyChanged();
  }
  // Free leaves first so no transform points at a freed parent.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    (*it)->transform().children_.clear();
    (*it)->transform().parent_ = nullptr;
    Unregister(**it);
  }
}

void Scene::FlushDestroyed() {
  // Requests added by callbacks during this loop are handled too. Components asked for while the
  // objects below are destroyed stay queued for the next flush.
  for (size_t i = 0; i < destroyComponents_.size(); ++i)
    if (Component* c = destroyComponents_[i].Get()) DestroyComponentNow(*c);
  destroyComponents_.clear();
  for (size_t i = 0; i < destroyObjects_.size(); ++i)
    if (GameObject* o = destroyObjects_[i].Get()) DestroyImmediate(*o);
  destroyObjects_.clear();
}

GameObject* Scene::Find(std::string_view nameOrPath, bool includeInactive) const {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    // "A/B/C" looks for roots named "A" and passes "B/C" to Transform::Find; if one root has no
    // match, the next of the same name is tried.
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (GameObject* r : RootObjects())
      if (r->name() == rootName && (includeInactive || r->activeInHierarchy()))
        if (Transform* t = r->transform().Find(nameOrPath.substr(slash + 1)))
          if (includeInactive || t->gameObject().activeInHierarchy()) return &t->gameObject();
    return nullptr;
  }
  // Without a slash, the earliest created match wins, at any depth.
  for (auto& o : objects_)
    if (o && o->name() == nameOrPath && !o->IsDestroying() && (includeInactive || o->activeInHierarchy()))
      return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
  // A separate list, so the destructor can destroy roots while walking it.
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o && !o->transform().parent()) out.push_back(o.get());
  return out;
}

}  // namespace engine
