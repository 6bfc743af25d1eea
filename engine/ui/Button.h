#pragma once
// A pressable element. Clicks arrive from front/ (hit-tested through UIRoot),
// or by name from bots and tests (UIRoot::Press).
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Component {
 public:
  UIEvent<> onClick;
  bool interactable = true;

  // A button takes clicks only while interactable and active and enabled.
  bool CanClick() const { return interactable && isActiveAndEnabled(); }
  // Runs onClick when the button can take the click; tells whether it did.
  bool Click();

  std::string TypeName() const override { return "Button"; }
};

}  // namespace engine
