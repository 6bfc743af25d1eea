#pragma once
// Senses the components of type T on colliders inside its trigger volume. For T =
// Component the entering collider itself is what is sensed.
#include <type_traits>

#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/scene/GameObject.h"
#include "game/hero/sensors/AwarenessComponentBase.h"

namespace Orvn {

template <typename T>
class TriggerAwareness : public AwarenessComponentBase, public engine::ITriggerListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    if (T* t = Sensed(other)) FilterIntoList(*t);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (T* t = Sensed(other)) FilterOutOfList(*t);
  }

 private:
  static T* Sensed(engine::Collider& other) {
    if constexpr (std::is_same_v<T, engine::Component>) return &other;
    else return other.gameObject().GetComponent<T>();
  }
};

}  // namespace Orvn
