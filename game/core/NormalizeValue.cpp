/*
 * Publishes the ratio of two watched values, computing it on enable and again whenever either one
 * notifies while enabled.
 */
#include "game/core/NormalizeValue.h"

namespace Orvn {

void NormalizeValue::OnEnable() {
  valueA.AddListener(Callback<>(this, &NormalizeValue::Compute));
  valueB.AddListener(Callback<>(this, &NormalizeValue::Compute));
  Compute();
}

void NormalizeValue::OnDisable() {
  valueA.RemoveListener(Callback<>(this, &NormalizeValue::Compute));
  valueB.RemoveListener(Callback<>(this, &NormalizeValue::Compute));
}

void NormalizeValue::Compute() {
  float a = valueA.Value(), b = valueB.Value();
  // A zero on either side gives 0, which also avoids dividing by zero; 3 and 4 give 0.75.
  outValue.Invoke(a == 0 || b == 0 ? 0.0f : a / b);
}

void NormalizeValue::BindMembers(MemberBinder& binder) {
  binder.Property<float>("ValueA", [this] { return ValueA(); }, [this](const float& v) { ValueA(v); });
  binder.Property<float>("ValueB", [this] { return ValueB(); }, [this](const float& v) { ValueB(v); });
  // The setter ignores its value, so writing OutValue by name changes nothing.
  binder.Property<float>("OutValue", [this] { return OutValue(); }, [](const float&) {});
}

}  // namespace Orvn
