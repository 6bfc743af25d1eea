#pragma once
// A scene: owns its objects, calls their components' phases, runs their
// timed routines and destroys objects at the end of the frame they were asked to.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace engine {

class Runtime;

class Scene {
 public:
  explicit Scene(std::string name = "Scene");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
  // Builds a tree with `build` on a root kept inactive until it returns (see Prefab).
  GameObject& Build(std::string name, const std::function<void(GameObject&)>& build, Transform* parent = nullptr);

  // Deferred to the end of the frame; the object reads as destroying until then.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);

  // The first object (active ones only, unless asked) with this name, or a path "a/b/c" from a root.
  GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
  std::vector<GameObject*> RootObjects() const;
  size_t ObjectCount() const { return objects_.size() - objectHoles_; }
  // In the order of a walk of the objects in creation order, each object's components in its order.
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    return registry_.FindFirst<T>(includeInactive);
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    return registry_.FindAll<T>(includeInactive);
  }

  RoutineScheduler& routines() { return routines_; }

  // Stepping, in the order the runtime calls them.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunRoutines();
  void RunLateUpdate();
  void FlushDestroyed();
  void BroadcastFocus(bool focused);

 private:
  friend class GameObject;
  friend class Component;
  friend class ComponentRegistry;
  void Register(GameObject& o);
  void Unregister(GameObject& o);
  // Re-evaluates active-in-hierarchy below `root` and runs Awake, OnEnable and OnDisable.
  void RefreshActivation(GameObject& root);
  // Lists of one RefreshActivation; an Awake or OnEnable may activate more, one level deeper.
  struct ActivationLists {
    std::vector<GameObject*> on, off;
    std::vector<Ref<GameObject>> woken;
  };
  void CollectActivation(GameObject& o, bool parentActive, ActivationLists& lists);
  void Activate(Component& c);    // OnEnable, phase lists, start queue
  void Deactivate(Component& c);  // OnDisable, phase lists, routines
  void Awaken(Component& c);
  void DestroyComponentNow(Component& c);
  void RunPhase(int phase);
  void CompactPhase(int phase);
  void CompactObjects();

  std::string name_;
  // Before objects_: the components of objects destroyed with the scene leave it as they go.
  ComponentRegistry registry_;
  // In creation order; a destroyed object leaves a hole (none) until the list is
  // compacted, so destroying a level's thousands of objects costs no shifting.
  std::vector<std::unique_ptr<GameObject>> objects_;
  size_t objectHoles_ = 0;
  // A phase list's entry carries the component's presentation-only bit beside it, so a run
  // without presentation passes those components without reading them.
  struct PhaseEntry {
    Component* component;
    bool presentationOnly;
  };
  std::vector<PhaseEntry> phases_[3];
  size_t holes_[3] = {0, 0, 0};
  int iterating_[3] = {0, 0, 0};
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  RoutineScheduler routines_;
  // Kept between calls so pooled objects that come and go allocate nothing.
  std::vector<std::unique_ptr<ActivationLists>> activationLists_;
  size_t activationDepth_ = 0;
  // The same for DestroyImmediate, whose OnDisable and OnDestroy may destroy more at once.
  struct DestroyLists {
    std::vector<GameObject*> tree, pending;
  };
  std::vector<std::unique_ptr<DestroyLists>> destroyLists_;
  size_t destroyDepth_ = 0;
  bool tearingDown_ = false;
};

}  // namespace engine
