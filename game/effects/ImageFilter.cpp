/*
 * Makes the filter material in Start and converts the component's settings into shader values at
 * each render pass.
 */
#include "game/effects/ImageFilter.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace Orvn {

void ImageFilter::Start() {
  if (!Shader.empty()) material = std::make_unique<engine::Material>(Shader);
}

bool ImageFilter::OnRenderImage() {
  engine::Material* m = material.get();
  if (!m) return false;
  // Degrees to radians: Hue 90 gives about 1.5708, so a cosine near 0 and a sine of 1.
  const float radians = static_cast<float>(Hue) * 0.017453292f;
  m->SetFloat(kHueCos, std::cos(radians));
  m->SetFloat(kHueSin, std::sin(radians));
  // Three equal parts that together make a vector of length 1.
  m->SetColorProperty(kHueVector, {0.57735f, 0.57735f, 0.57735f, 0.0f});
  // The default 0 is sent as 1 here and for saturation, while brightness is halved and its 0 stays
  // 0.
  m->SetFloat(kContrast, Contrast + 1.0f);
  m->SetFloat(kBrightness, Brightness * 0.5f);
  m->SetFloat(kSaturation, Saturation + 1.0f);
  m->SetColorProperty(kScrRes, {1.0f / static_cast<float>(engine::Screen::width()),
                                1.0f / static_cast<float>(engine::Screen::height()), 0.0f, 0.0f});
  return true;
}

}  // namespace Orvn
