/*
 * Remembers in eventIsActive whether the value was last inside the inclusive range, and invokes a
 * callback when that changes.
 */
#include "game/core/ValueEvents.h"

namespace Orvn {

void ValueEvents::Value(float v) {
  // An equal write skips the range test, so edited bounds take effect at the next different value.
  if (v == value) return;
  value = v;
  bool inside = v >= valueEvent.Min && v <= valueEvent.Max;
  if (inside && !eventIsActive) {
    valueEvent.OnValueEnter.Invoke();
    eventIsActive = true;
  } else if (!inside && eventIsActive) {
    valueEvent.OnValueExit.Invoke();
    eventIsActive = false;
  }
}

void ValueEvents::BindMembers(MemberBinder& binder) {
  binder.Property<float>("Value", [this] { return Value(); }, [this](const float& v) { Value(v); });
}

}  // namespace Orvn
