/*
 * Subscribes to a bool variable's change event while enabled and fans each new value out to one of
 * two parameterless callback lists.
 */
#include "game/core/BoolObserver.h"

namespace Orvn {

void BoolObserver::OnEnable() {
  if (!value) return;
  value->AddListener(Callback<bool>(this, &BoolObserver::OnValueChanged));
  OnValueChanged(value->Value());
}

void BoolObserver::OnDisable() {
  // Nothing is stored for this: an equal callback is simply rebuilt.
  if (value) value->RemoveListener(Callback<bool>(this, &BoolObserver::OnValueChanged));
}

void BoolObserver::OnValueChanged(const bool& v) { (v ? onBoolTrue : onBoolFalse).Invoke(); }

void BoolObserver::BindMembers(MemberBinder& binder) {
  binder.Property<bool>("Value", [this] { return Value(); }, [this](const bool& v) { Value(v); });
}

}  // namespace Orvn
