#pragma once
// An on/off switch. A click flips it; onValueChanged reports real changes.
// onShowOn / onShowOff run whenever the toggle shows a state (after a change,
// or when asked with ShowState), so scene data can swap its look.
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Component {
 public:
  UIEvent<bool> onValueChanged;
  UIEvent<> onShowOn;
  UIEvent<> onShowOff;
  bool interactable = true;

  bool isOn() const { return isOn_; }
  // Sets the state; a change runs onValueChanged when `notify`, then shows the state.
  void SetIsOn(bool value, bool notify = true);
  // Runs onShowOn or onShowOff for the current state.
  void ShowState();
  bool CanClick() const { return interactable && isActiveAndEnabled(); }
  // Flips the state when the toggle can take the click; tells whether it did.
  bool Click();

  std::string TypeName() const override { return "Toggle"; }

 private:
  bool isOn_ = false;
};

}  // namespace engine
