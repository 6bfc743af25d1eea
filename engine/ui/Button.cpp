/*
 * Refuses a click with false, running no handler, unless CanClick holds.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
  if (!CanClick()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace engine
