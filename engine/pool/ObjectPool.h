#pragma once
// A pool of objects built from one template, so objects that come and go often (flying gems,
// effects) are reused instead of rebuilt.
//
//   ObjectPool& gems = ObjectPool::Shared(scene(), gemPrefab);  // or a pool component of your own
//   GameObject& gem = gems.Get(start, QuaternionIdentity());    // active, at start
//   ...
//   ObjectPool::Release(gem);                                   // back to its pool, inactive
//
// The pool is a component: free objects wait, inactive, under its object, and die with it.
// Get reuses the most recently released object when there is one (OnEnable runs again) and
// otherwise instantiates the template. Release deactivates the object (OnDisable) and moves it
// under the pool. Objects handed out and destroyed by someone else simply leave the pool.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace engine {

class ObjectPool final : public Component {
 public:
  explicit ObjectPool(Prefab prefab);

  // The pool for this template in `scene` (matched by template name), made on first use under
  // a root object named "Pools".
  static ObjectPool& Shared(Scene& scene, const Prefab& prefab);
  // Returns an object to the pool it came from; an object from no pool (or whose pool is
  // gone) is destroyed instead, with a warning.
  static void Release(GameObject& object);

  const Prefab& prefab() const { return prefab_; }

  GameObject& Get(Transform* parent = nullptr);
  GameObject& Get(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);
  // The component of type T on a pooled object's root; none when the template has no T.
  template <typename T>
  T* Get(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return Get(position, rotation, parent).template GetComponent<T>();
  }
  // Puts an object handed out by this pool back. Releasing a free object, or one from another
  // pool, logs a warning and changes nothing.
  void Return(GameObject& object);
  // Makes free objects until `count` are free. They are built inactive: they wake on first Get.
  void Prewarm(size_t count);

  size_t CountActive() const;
  size_t CountFree() const;
  size_t CountAll() const { return CountActive() + CountFree(); }

 private:
  GameObject& Take(const Vector3* position, const Quaternion* rotation, Transform* parent);
  GameObject& Build(bool active, const Vector3* position, const Quaternion* rotation, Transform* parent);
  void HandOut(GameObject& object);
  void Prune() const;

  Prefab prefab_;
  mutable std::vector<Ref<GameObject>> free_;
  mutable std::vector<Ref<GameObject>> out_;
};

// Marks an object as belonging to a pool.
class PooledObject final : public Component {
 public:
  Ref<ObjectPool> pool;
  bool free = false;
};

}  // namespace engine
