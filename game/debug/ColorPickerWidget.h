#pragma once
// A small colour picker: hue, saturation and value bars with a step button on each
// side, a swatch of the colour, and a close button. Dragging a bar or pressing a step
// sets that channel; every change goes to the setter at once. Setting the colour from
// outside (SetColor) shows it without calling the setter.
#include <array>
#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UIRect.h"

namespace Orvn {

class ColorPickerWidget final : public engine::Component {
 public:
  enum Channel { Hue = 0, Saturation = 1, Value = 2 };
  // What one press of a step button moves a channel by.
  static constexpr float kStep = 1.0f / 12.0f;

  engine::Ref<engine::Image> swatch;
  std::array<engine::Ref<engine::ProgressBar>, 3> bars;
  std::array<engine::Ref<engine::Label>, 3> readouts;
  engine::Ref<engine::Button> closeButton;
  std::function<void(const engine::Color&)> setter;

  engine::Color Color() const;
  void SetColor(const engine::Color& color);
  float ChannelValue(int channel) const { return hsv_[static_cast<size_t>(channel)]; }
  // Clamped to 0..1 (the hue wraps); the setter hears the new colour.
  void SetChannel(int channel, float value);
  void Step(int channel, float delta) { SetChannel(channel, ChannelValue(channel) + delta); }

  static engine::Vector3 RgbToHsv(const engine::Color& c);
  static engine::Color HsvToRgb(float h, float s, float v, float alpha = 1.0f);

  std::string TypeName() const override { return "ColorPickerWidget"; }

 private:
  void Refresh();
  std::array<float, 3> hsv_{0.0f, 0.0f, 1.0f};
  float alpha_ = 1.0f;
};

// A bar of the picker that follows a sideways drag.
class ColorPickerBar final : public engine::Component, public engine::IDragHandler {
 public:
  engine::Ref<ColorPickerWidget> picker;
  int channel = ColorPickerWidget::Hue;
  void OnBeginDrag() override {}
  void OnDrag(const engine::Vector2& canvasDelta) override;
  void OnEndDrag() override {}
  std::string TypeName() const override { return "ColorPickerBar"; }
};

}  // namespace Orvn
