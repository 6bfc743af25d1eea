#pragma once
// Sends a float reference's value to onValueChanged: once when subscribing, then on every write.
// With updateEvenIfDisabled it subscribes when created and keeps listening while disabled;
// it still lets go when destroyed, so a later write never reaches a dead component.
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class FloatObserver final : public engine::Component {
 public:
  BaseReference<float> value;
  BoundCallbacks<float> onValueChanged;
  bool updateEvenIfDisabled = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void Push() { onValueChanged.Invoke(value.Value()); }
  bool subscribed_ = false;
};

}  // namespace Orvn
