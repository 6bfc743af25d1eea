#pragma once
// A component looked up on an object once and kept, for code that asks every frame:
// GetComponent casts each component of the object in turn, over and over.
//
// Get gives exactly what owner.GetComponent<T>() gives now. The kept answer is
// reused while it is the same (alive) object and its list of components has not
// changed since; the one thing that can change without that, the component found
// beginning to be destroyed, makes Get look again.
#include <cstdint>

#include "engine/scene/GameObject.h"

namespace engine {

template <typename T>
class CachedComponent {
 public:
  T* Get(GameObject* owner) {
    if (!owner) return nullptr;
    if (owner != owner_.Get() || owner->componentsVersion() != version_ || (holder_ && holder_->IsDestroying()))
      LookUp(*owner);
    return found_;
  }

  void Reset() { *this = CachedComponent(); }

 private:
  void LookUp(GameObject& owner) {
    owner_ = Ref<GameObject>(&owner);
    version_ = owner.componentsVersion();
    found_ = nullptr;
    holder_ = nullptr;
    // As GetComponent: the first one of the type that is not being destroyed.
    for (auto& c : owner.components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
        found_ = t;
        holder_ = c.get();
        return;
      }
  }

  Ref<GameObject> owner_;
  uint64_t version_ = 0;
  T* found_ = nullptr;
  const Component* holder_ = nullptr;  // found_ as a component (T may be an interface)
};

}  // namespace engine
