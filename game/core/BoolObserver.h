#pragma once
// Runs onBoolTrue or onBoolFalse for a bool variable: once when enabled, then on every change.
#include "engine/scene/Component.h"
#include "game/core/BaseVariable.h"
#include "game/core/MemberBinding.h"

namespace Orvn {

class BoolObserver final : public engine::Component, public IBindable {
 public:
  engine::Ref<BaseVariable<bool>> value;
  BoundCallbacks<> onBoolTrue;
  BoundCallbacks<> onBoolFalse;

  bool Value() const { return value ? value->Value() : false; }
  void Value(bool v) {
    if (value) value->Value(v);
  }

  void OnEnable() override;
  void OnDisable() override;
  void BindMembers(MemberBinder& binder) override;

 private:
  void OnValueChanged(const bool& v);
};

}  // namespace Orvn
