/*
 * Holds an on/off state; on a change, value listeners run first, then the look events for the
 * state current by then.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value, bool notify) {
  if (value == isOn_) return;
  isOn_ = value;
  if (notify) onValueChanged.Invoke(value);
  ShowState();
}

void Toggle::ShowState() {
  if (isOn_)
    onShowOn.Invoke();
  else
    onShowOff.Invoke();
}

bool Toggle::Click() {
  if (!CanClick()) return false;
  SetIsOn(!isOn_);
  return true;
}

}  // namespace engine
