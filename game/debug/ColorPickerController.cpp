/*
 * Runs the picker for its callers: ShowColorPicker hands the widget a start colour and a setter,
 * and HideColorPicker detaches the setter, hides the screen and then runs the closing callbacks.
 * Those callbacks pile up across openings, whereas the newest setter replaces the one before.
 */
#include "game/debug/ColorPickerController.h"

#ifndef SKATELINE_SHIPPING

#include "engine/ui/UIRoot.h"

namespace Orvn {

void ColorPickerController::Awake() {
  SingletonComponent::Awake();
  BindClose();
}

void ColorPickerController::BindClose() {
  engine::Button* close = colorPicker ? colorPicker->closeButton.Get() : nullptr;
  // closeBound_ stays false while there is no button, so a later call can still bind; once set, it
  // prevents a second handler on the same click.
  if (!close || closeBound_) return;
  closeBound_ = true;
  engine::Ref<ColorPickerController> self(this);
  close->onClick.Add([self] {
    if (ColorPickerController* c = self.Get()) c->HideColorPicker();
  });
}

void ColorPickerController::ShowColorPicker(const engine::Color& defaultColor,
                                            std::function<void(const engine::Color&)> setter,
                                            std::function<void()> onClose) {
  if (onClose) onCloseCallback.push_back(std::move(onClose));
  if (class ColorPickerWidget* picker = colorPicker.Get()) {
    picker->setter = std::move(setter);
    picker->SetColor(defaultColor);
  }
  if (engine::UIRoot* ui = engine::UIRoot::Main()) ui->ShowElement(kName, kCategory);
}

void ColorPickerController::HideColorPicker() {
  // Taken first: a callback that opens the picker again starts a fresh list.
  std::vector<std::function<void()>> callbacks = std::move(onCloseCallback);
  // A moved-from vector has no promised contents, so it is emptied before a callback can add to
  // it.
  onCloseCallback.clear();
  if (class ColorPickerWidget* picker = colorPicker.Get()) picker->setter = nullptr;
  if (engine::UIRoot* ui = engine::UIRoot::Main()) ui->HideElement(kName, kCategory);
  for (auto& callback : callbacks) callback();
}

}  // namespace Orvn

#endif  // SKATELINE_SHIPPING
