#include "game/hero/sensors/AwarenessComponentBase.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

using namespace engine;

namespace Orvn {

void AwarenessComponentBase::Awake() {
  if (!FilterByLayer) LayersDetected = LayerMask::Everything();
  // Sensors come with each level's segments: their lists get room for the hero's parts as
  // the level is made, so the first sensing on the ride allocates nothing.
  constexpr size_t kRoom = 8;
  ComponentsInAwareness.reserve(kRoom);
  hits_.reserve(kRoom);
  overlaps_.reserve(kRoom);
  sensed_.reserve(kRoom);
  leaving_.reserve(kRoom);
  listed_.reserve(kRoom);
}

void AwarenessComponentBase::OnEnable() { ComponentsInAwareness.clear(); }
void AwarenessComponentBase::OnDisable() { ComponentsInAwareness.clear(); }

void AwarenessComponentBase::Update() {
  RemoveDeactivatedObjects();
  CallObjectStayEvents();
  Sense();
}

bool AwarenessComponentBase::IsListed(const Component& c) const {
  return std::any_of(ComponentsInAwareness.begin(), ComponentsInAwareness.end(),
                     [&](const Ref<Component>& r) { return r.Get() == &c; });
}

bool AwarenessComponentBase::TagCheckPassed(const std::string& tag) const {
  return std::any_of(TagsDetected.TagList.begin(), TagsDetected.TagList.end(),
                     [&](const std::string& entry) { return entry.find(tag) != std::string::npos; });
}

bool AwarenessComponentBase::FilterIntoList(Component& c) {
  if (IsListed(c) || c.IsDestroying() || c.gameObject().IsDestroying()) return false;
  if (FilterByLayer && !LayerCheckPassed(c.gameObject().layer())) return false;
  if (FilterByTag && !TagCheckPassed(c.gameObject().tag())) return false;
  ComponentsInAwareness.emplace_back(&c);
  ComponentEnteredAwareness(&c);
  return true;
}

void AwarenessComponentBase::FilterOutOfList(Component& c) {
  auto it = std::find_if(ComponentsInAwareness.begin(), ComponentsInAwareness.end(),
                         [&](const Ref<Component>& r) { return r.Get() == &c; });
  if (it == ComponentsInAwareness.end()) return;
  ComponentsInAwareness.erase(it);
  ComponentLeftAwareness(&c);
}

void AwarenessComponentBase::RemoveDeactivatedObjects() {
  for (size_t i = 0; i < ComponentsInAwareness.size();) {
    Component* c = ComponentsInAwareness[i].Get();
    // An object being destroyed this frame is as good as gone.
    if (c && !c->IsDestroying() && !c->gameObject().IsDestroying() && c->gameObject().activeInHierarchy()) {
      ++i;
      continue;
    }
    ComponentsInAwareness.erase(ComponentsInAwareness.begin() + static_cast<std::ptrdiff_t>(i));
    ComponentLeftAwareness(c);
  }
}

void AwarenessComponentBase::CallObjectStayEvents() {
  if (ComponentsInAwareness.empty()) return;
  // A copy: a stay handler may change the list. Taken from the kept one (a nested call finds
  // it taken and makes its own).
  std::vector<Ref<Component>> listed = std::move(listed_);
  listed.assign(ComponentsInAwareness.begin(), ComponentsInAwareness.end());
  for (const Ref<Component>& r : listed)
    if (Component* c = r.Get()) ComponentInAwareness(c);
  listed.clear();
  listed_ = std::move(listed);
}

void AwarenessComponentBase::UpdateComponentsInAwareness(const std::vector<Component*>& found) {
  // Most frames a sensor finds what it already lists, in the same order: nothing leaves or enters.
  if (std::equal(ComponentsInAwareness.begin(), ComponentsInAwareness.end(), found.begin(), found.end(),
                 [](const Ref<Component>& listed, const Component* c) { return c && listed.Get() == c; }))
    return;
  auto inFound = [&](const Component* c) { return std::find(found.begin(), found.end(), c) != found.end(); };
  std::vector<Component*> leaving = std::move(leaving_);
  leaving.clear();
  for (const Ref<Component>& r : ComponentsInAwareness)
    if (Component* c = r.Get(); c && !inFound(c)) leaving.push_back(c);
  for (Component* c : leaving) FilterOutOfList(*c);
  for (Component* c : found)
    if (c && !IsListed(*c)) FilterIntoList(*c);
  leaving.clear();
  leaving_ = std::move(leaving);
}

}  // namespace Orvn
