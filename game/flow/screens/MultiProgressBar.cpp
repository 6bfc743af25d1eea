/*
 * Stores one value and passes each change on to the bars in the list, skipping references that are
 * unset.
 */
#include "game/flow/screens/MultiProgressBar.h"

namespace Orvn {

void MultiProgressBar::Value(float newValue) {
  if (newValue == value) return;
  value = newValue;
  UpdateProgressBars(value);
}

void MultiProgressBar::UpdateProgressBars(float val) {
  for (auto& bar : progressBars)
    if (engine::ProgressBar* b = bar.Get()) b->SetValue(val);
}

}  // namespace Orvn
