/*
 * Passes the price text, click listeners and interactable state on to the button's parts, skipping
 * a part that is not set.
 */
#include "game/shop/UnlockRandomButton.h"

namespace Orvn {

void UnlockRandomButton::SetPriceText(const std::string& text) {
  if (engine::Label* l = priceTag.Get()) l->text = text;
}

void UnlockRandomButton::AddOnClickListener(std::function<void()> action) {
  if (engine::Button* b = button.Get()) b->onClick.Add(std::move(action));
}

void UnlockRandomButton::SetInteractable(bool value) {
  if (engine::Button* b = button.Get()) b->interactable = value;
  // The bound reactions run even without a button, and again when the value has not changed.
  value ? setInteractable.Invoke() : setNonInteractable.Invoke();
}

bool UnlockRandomButton::Interactable() const {
  const engine::Button* b = button.Get();
  return b && b->interactable;
}

}  // namespace Orvn
