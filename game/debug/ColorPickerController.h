#pragma once
// Opens and closes the colour picker ("ColorPicker" of category "Other") for whoever
// wants a colour: the picker starts at their colour, every pick goes to their setter,
// and each caller's closing callback runs once when the picker closes (callers that
// opened it twice before it closed are each called once per opening).
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "game/debug/ColorPickerWidget.h"
#include "game/flow/SingletonComponent.h"

namespace Orvn {

class ColorPickerController final : public SingletonComponent<ColorPickerController> {
 public:
  static constexpr const char* kName = "ColorPicker";
  static constexpr const char* kCategory = "Other";

  engine::Ref<ColorPickerWidget> colorPicker;
  std::vector<std::function<void()>> onCloseCallback;

  ColorPickerWidget* ColorPicker() const { return colorPicker.Get(); }

  void Awake() override;
  // Makes HideColorPicker the picker's close-button action (once).
  void BindClose();
  void ShowColorPicker(const engine::Color& defaultColor, std::function<void(const engine::Color&)> setter,
                       std::function<void()> onClose);
  void HideColorPicker();
  std::string TypeName() const override { return "ColorPickerController"; }

 private:
  bool closeBound_ = false;
};

}  // namespace Orvn
