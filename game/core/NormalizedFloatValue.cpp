/*
 * Subscribes Compute to both references while enabled and stores each quotient through the
 * inherited Value setter.
 */
#include "game/core/NormalizedFloatValue.h"

namespace Orvn {

void NormalizedFloatValue::Read(engine::FieldReader& r) {
  Variable<float>::Read(r);
  r.Optional("valueA", valueA);
  r.Optional("valueB", valueB);
  // With itself as an operand, the variable would feed each result back into its own next
  // division.
  if (valueA._variable.Get() == this || valueB._variable.Get() == this) {
    r.Fail(valueA._variable.Get() == this ? "valueA" : "valueB", "another variable (it cannot divide itself)");
  }
}

void NormalizedFloatValue::OnEnable() {
  valueA.AddListener(Callback<>(this, &NormalizedFloatValue::Compute));
  valueB.AddListener(Callback<>(this, &NormalizedFloatValue::Compute));
  // Gives the variable its quotient at once, without waiting for a write to A or B.
  Compute();
}

void NormalizedFloatValue::OnDisable() {
  valueA.RemoveListener(Callback<>(this, &NormalizedFloatValue::Compute));
  valueB.RemoveListener(Callback<>(this, &NormalizedFloatValue::Compute));
}

void NormalizedFloatValue::Compute() { Value(valueA.Value() / valueB.Value()); }

}  // namespace Orvn
