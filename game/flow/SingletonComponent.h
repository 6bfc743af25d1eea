#pragma once
// A hub component with one instance, reached through Instance(). The first one
// created registers itself; a second one logs an error and is not registered,
// so Instance() keeps answering with the first. Instance() reads as none once
// the registered one is destroyed.
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Orvn {

template <typename T>
class SingletonComponent : public engine::Component {
 public:
  static T* Instance() { return _instance.Get(); }

  void Awake() override {
    if (T* existing = _instance.Get(); existing && existing != this) {
      LogError("a second instance was created; the first stays in use");
      return;
    }
    _instance = engine::Ref<T>(static_cast<T*>(this));
  }

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace Orvn
