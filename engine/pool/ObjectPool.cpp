#include "engine/pool/ObjectPool.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

ObjectPool::ObjectPool(Prefab prefab) : prefab_(std::move(prefab)) {}

ObjectPool& ObjectPool::Shared(Scene& scene, const Prefab& prefab) {
  GameObject* root = nullptr;
  for (GameObject* r : scene.RootObjects())
    if (r->name() == "Pools" && !r->IsDestroying()) {
      root = r;
      break;
    }
  if (!root) root = &scene.CreateObject("Pools");
  std::string name = "Pool(" + prefab.name + ")";
  if (Transform* t = root->transform().Find(name))
    if (ObjectPool* pool = t->gameObject().GetComponent<ObjectPool>()) return *pool;
  GameObject& holder = scene.CreateObject(std::move(name), &root->transform());
  return holder.AddComponent<ObjectPool>(prefab);
}

void ObjectPool::Release(GameObject& object) {
  if (object.IsDestroying()) return;
  PooledObject* marker = object.GetComponent<PooledObject>();
  ObjectPool* pool = marker ? marker->pool.Get() : nullptr;
  if (!pool || pool->IsDestroying()) {
    Log::Warning(fmt::format("[ObjectPool] - \"{}\" belongs to no pool; it is destroyed instead", object.name()));
    object.scene().Destroy(object);
    return;
  }
  pool->Return(object);
}

void ObjectPool::Prune() const {
  auto dead = [](const Ref<GameObject>& r) { return !r || r->IsDestroying(); };
  std::erase_if(free_, dead);
  std::erase_if(out_, dead);
}

size_t ObjectPool::CountActive() const {
  Prune();
  return out_.size();
}

size_t ObjectPool::CountFree() const {
  Prune();
  return free_.size();
}

GameObject& ObjectPool::Build(bool active, const Vector3* position, const Quaternion* rotation, Transform* parent) {
  const auto& build = prefab_.build;
  Ref<ObjectPool> self(this);
  // The root stays inactive while the template builds it; a free object is made inactive there,
  // so it does not wake until it is first taken.
  Prefab recipe{prefab_.name, [&, active](GameObject& root) {
                  if (build) build(root);
                  root.AddComponent<PooledObject>().pool = self;
                  if (!active) root.SetActive(false);
                }};
  if (position && rotation) return scene().Instantiate(recipe, *position, *rotation, parent);
  return scene().Instantiate(recipe, parent);
}

GameObject& ObjectPool::Take(const Vector3* position, const Quaternion* rotation, Transform* parent) {
  // Gone objects are skipped as they come up, not pruned every time (the lists may be long).
  while (!free_.empty()) {
    GameObject* o = free_.back().Get();
    free_.pop_back();
    if (!o || o->IsDestroying()) continue;
    if (PooledObject* marker = o->GetComponent<PooledObject>()) marker->free = false;
    o->transform().SetParent(parent, false);
    if (position && rotation) o->transform().SetPositionAndRotation(*position, *rotation);
    HandOut(*o);
    o->SetActive(true);  // OnEnable sees the new place
    return *o;
  }
  GameObject& made = Build(true, position, rotation, parent);
  HandOut(made);
  return made;
}

void ObjectPool::HandOut(GameObject& object) {
  // Objects destroyed while out leave the list before it would grow, so it stays bounded.
  if (out_.size() == out_.capacity()) Prune();
  out_.emplace_back(&object);
}

GameObject& ObjectPool::Get(Transform* parent) { return Take(nullptr, nullptr, parent); }

GameObject& ObjectPool::Get(const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return Take(&position, &rotation, parent);
}

void ObjectPool::Return(GameObject& object) {
  if (object.IsDestroying()) return;
  PooledObject* marker = object.GetComponent<PooledObject>();
  if (!marker || marker->pool.Get() != this) {
    LogWarning(fmt::format("\"{}\" was not made by the pool of \"{}\"; it is left as it is", object.name(),
                           prefab_.name));
    return;
  }
  if (marker->free) {
    LogWarning(fmt::format("\"{}\" was released twice; the second release is ignored", object.name()));
    return;
  }
  marker->free = true;
  std::erase_if(out_, [id = object.Id()](const Ref<GameObject>& r) { return r.Id() == id; });
  object.SetActive(false);  // OnDisable runs where the object still is
  object.transform().SetParent(&transform(), false);
  free_.emplace_back(&object);
}

void ObjectPool::Prewarm(size_t count) {
  Prune();
  // Room for all of them, free or handed out, so taking and returning them never allocates.
  free_.reserve(count);
  out_.reserve(count);
  while (free_.size() < count) {
    GameObject& o = Build(false, nullptr, nullptr, &transform());
    o.GetComponent<PooledObject>()->free = true;
    free_.emplace_back(&o);
  }
}

}  // namespace engine
