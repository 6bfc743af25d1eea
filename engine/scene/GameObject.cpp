/*
 * Handles what happens when an object gains a component, is switched on or off, or changes parent.
 * Activation itself is left to the scene; Attach links, registers and counts the new component
 * before any of its callbacks run.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Before any of them starts to be destroyed: the registry casts its members.
  for (auto& c : components_) scene_->registry_.Remove(*c);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  scene_->RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t phases, uint32_t classId) {
  Component& comp = *c;
  comp.gameObject_ = this;
  comp.transform_ = &transform_;
  comp.phases_ = phases;
  components_.push_back(std::move(c));
  // Registered before Awake, so scene lookups made there already find it.
  scene_->registry_.Add(comp, classId);
  ++componentsVersion_;
  HierarchyChanged();
  if (!activeInHierarchy_) return;  // woken when the object first becomes active
  Ref<Component> alive(&comp);
  scene_->Awaken(comp);
  // Awake may have destroyed, disabled or already activated the component, or switched the object
  // off, so each is tested again.
  if (alive && comp.enabled_ && !comp.live_ && activeInHierarchy_ && !comp.IsDestroying()) scene_->Activate(comp);
}

void GameObject::OnParentChanged() { scene_->RefreshActivation(*this); }

void GameObject::HierarchyChanged() {
  for (Transform* t = &transform_; t; t = t->parent()) ++t->gameObject().hierarchyVersion_;
}

}  // namespace engine
