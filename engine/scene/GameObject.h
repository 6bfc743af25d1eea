#pragma once
// A scene object: a name, tag, layer and active flag, one Transform, and the
// components it owns. Its scene owns it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Presentation.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c), PhasesOf<T>() | (Presentation::IsMarked<T>() ? kPhasePresentationOnly : 0),
           ComponentClassOf<T>());
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    for (Transform* c : transform_.children()) c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Grows each time a component is added or removed (see CachedComponent).
  uint64_t componentsVersion() const { return componentsVersion_; }
  // Grows each time anything in the tree below (this object included) gains or loses a
  // component or a child, or its children change order: what GetComponentsInChildren
  // (with inactive objects) walks is unchanged while this stays the same.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend class ComponentRegistry;
  void Attach(std::unique_ptr<Component> c, uint8_t phases, uint32_t classId);
  void OnParentChanged();
  void HierarchyChanged();  // this object and its ancestors

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool suspended_ = false;  // a template still being built: inactive until it is whole
  size_t sceneIndex_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t componentsVersion_ = 0;
  uint64_t hierarchyVersion_ = 0;
};

}  // namespace engine
