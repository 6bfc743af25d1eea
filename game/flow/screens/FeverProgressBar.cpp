/*
 * Splits one progress value over two bars and follows the widget for as long as this component is
 * enabled.
 */
#include "game/flow/screens/FeverProgressBar.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace Orvn {

void FeverProgressBar::UpdateView(float currentValue, float targetValue) {
  (void)targetValue;
  // A value of 0.25 half fills the top and bottom; 0.75 half fills the sides.
  if (MultiProgressBar* b = topAndDownBar.Get()) b->Value(engine::Mathf::InverseLerp(0.0f, 0.5f, currentValue));
  if (MultiProgressBar* b = leftAndRightBar.Get()) b->Value(engine::Mathf::InverseLerp(0.5f, 1.0f, currentValue));
}

void FeverProgressBar::OnEnable() {
  engine::ProgressBar* w = widget ? widget.Get() : gameObject().GetComponent<engine::ProgressBar>();
  if (!w) return;
  // Remembered so that OnDisable removes the token from this very widget, even if the public
  // reference has changed since.
  listened_ = w;
  token_ = w->onValueChanged.Add([this](float current, float target) { UpdateView(current, target); });
  UpdateView(w->CurrentValue(), w->Value());
}

void FeverProgressBar::OnDisable() {
  if (engine::ProgressBar* w = listened_.Get()) w->onValueChanged.Remove(token_);
  listened_.Reset();
}

}  // namespace Orvn
