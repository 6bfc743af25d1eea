/*
 * Moves a shown value towards a target at a steady speed, reporting both through onValueChanged.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/math/Math.h"
#include "engine/time/Time.h"

namespace engine {

void ProgressBar::SetValue(float value) {
  value = Mathf::Clamp01(value);
  if (fillSpeed <= 0.0f) {
    SetValueImmediate(value);
    return;
  }
  if (value == target_) return;
  target_ = value;
  onValueChanged.Invoke(current_, target_);
}

void ProgressBar::SetValueImmediate(float value) {
  value = Mathf::Clamp01(value);
  if (value == target_ && value == current_) return;
  target_ = current_ = value;
  onValueChanged.Invoke(current_, target_);
}

void ProgressBar::Update() {
  if (current_ == target_) return;
  // MoveTowards does not overshoot, so current_ lands exactly on target_ and the events stop. At
  // fillSpeed 0.5, filling from 0 to 1 takes 2 seconds.
  current_ = Mathf::MoveTowards(current_, target_, fillSpeed * Time::unscaledDeltaTime());
  onValueChanged.Invoke(current_, target_);
}

}  // namespace engine
