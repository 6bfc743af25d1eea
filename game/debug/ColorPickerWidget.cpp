/*
 * Keeps the picked colour as hue, saturation and value, each from 0 to 1, and converts to RGB only
 * when a colour is asked for. SetColor and SetChannel both change that state and call Refresh,
 * which redraws whichever bars, readouts and swatch are present; SetChannel then also tells the
 * setter. A drag on a bar ends as a SetChannel call.
 */
#include "game/debug/ColorPickerWidget.h"

#ifndef SKATELINE_SHIPPING

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"

namespace Orvn {

engine::Vector3 ColorPickerWidget::RgbToHsv(const engine::Color& c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  const float d = hi - lo;
  float h = 0.0f;
  if (d > 0.0f) {
    // Adding 6 before fmod keeps the hue positive when red leads and blue exceeds green: (1, 0,
    // 0.5) gives -0.5 + 6 = 5.5, then 5.5 / 6, about 0.92. A grey has no spread and keeps hue 0.
    if (hi == c.r) h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
    else if (hi == c.g) h = (c.b - c.r) / d + 2.0f;
    else h = (c.r - c.g) / d + 4.0f;
    h /= 6.0f;
  }
  return {h, hi > 0.0f ? d / hi : 0.0f, hi};
}

engine::Color ColorPickerWidget::HsvToRgb(float h, float s, float v, float alpha) {
  h = (h - std::floor(h)) * 6.0f;
  // The whole part picks a sixth of the hue circle and f is the way through it. Hue 0.5 gives h =
  // 3, so sector 3 with f = 0; at full saturation and value that is (0, 1, 1).
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

engine::Color ColorPickerWidget::Color() const { return HsvToRgb(hsv_[0], hsv_[1], hsv_[2], alpha_); }

void ColorPickerWidget::SetColor(const engine::Color& color) {
  engine::Vector3 hsv = RgbToHsv({std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                                  std::clamp(color.b, 0.0f, 1.0f), color.a});
  hsv_ = {hsv.x, hsv.y, hsv.z};
  alpha_ = color.a;
  Refresh();
}

void ColorPickerWidget::SetChannel(int channel, float value) {
  // NaN must stop here, because clamp would pass it on into hsv_.
  if (channel < 0 || channel > 2 || !std::isfinite(value)) return;
  // The hue goes round; saturation and value stop at their ends.
  hsv_[static_cast<size_t>(channel)] =
      channel == Hue ? value - std::floor(value) : std::clamp(value, 0.0f, 1.0f);
  Refresh();
  if (setter) setter(Color());
}

void ColorPickerWidget::Refresh() {
  static constexpr const char* kNames[] = {"Hue", "Saturation", "Value"};
  for (size_t i = 0; i < 3; ++i) {
    if (engine::ProgressBar* bar = bars[i].Get()) bar->SetValueImmediate(hsv_[i]);
    if (engine::Label* label = readouts[i].Get())
      label->text = fmt::format("{} {}", kNames[i], static_cast<int>(std::lround(hsv_[i] * 100.0f)));
  }
  if (engine::Image* s = swatch.Get()) s->color = Color();
}

void ColorPickerBar::OnDrag(const engine::Vector2& canvasDelta) {
  ColorPickerWidget* p = picker.Get();
  auto* rect = gameObject().GetComponent<engine::UIRect>();
  if (!p || !rect) return;
  const float width = rect->WorldRect().width;
  // A drag across the full width moves the channel by 1: on a bar 200 wide, 50 to the right adds
  // 0.25.
  if (width > 0.0f) p->SetChannel(channel, p->ChannelValue(channel) + canvasDelta.x / width);
}

}  // namespace Orvn

#endif  // SKATELINE_SHIPPING
