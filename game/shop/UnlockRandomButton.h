#pragma once
// The shop's "unlock a random item" button with its price tag.
#include <functional>
#include <string>

#include "engine/core/BoundCallbacks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Orvn {

class UnlockRandomButton final : public engine::Component {
 public:
  engine::Ref<engine::Label> priceTag;
  engine::Ref<engine::Button> button;
  engine::BoundCallbacks<> setInteractable, setNonInteractable;

  void SetPriceText(const std::string& text);
  void AddOnClickListener(std::function<void()> action);
  void SetInteractable(bool value);
  bool Interactable() const;

  std::string TypeName() const override { return "UnlockRandomButton"; }
};

}  // namespace Orvn
