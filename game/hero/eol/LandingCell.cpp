/*
 * Sets up a landing cell's colour and multiplier text, and lights it on first contact with a
 * sound, a brighter colour and a punch of the label. The image, surface and label are each
 * optional.
 */
#include "game/hero/eol/LandingCell.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/Culture.h"

namespace Orvn {

std::string LandingCell::MultiplierText(float multiplier) {
  // Seven significant digits, as a single-precision number prints: 1 + 0.1 * 3 shows "1.3".
  std::string number = fmt::format("{:.7g}", multiplier);
  // With a comma as the culture's separator, 1.3 reads "x 1,3".
  std::replace(number.begin(), number.end(), '.', Culture::Current().decimalSeparator);
  return "x " + number;
}

void LandingCell::Initialize(const engine::Color& color, float multiplier) {
  if (engine::Image* image = imageComponent.Get()) image->color = color;
  if (engine::MeshRenderer* r = surface.Get()) r->OwnMaterial().SetColor(color);
  Multiplier = multiplier;
  if (engine::Label* label = textComponent.Get()) label->SetText(MultiplierText(multiplier));
}

void LandingCell::Activate() {
  if (activated) return;
  engine::AudioManager::Instance().Play(kActivateSound, 1.0f);
  activated = true;
  // A channel of 0.4 becomes 0.5, and alpha is forced to 1.
  auto brighter = [](const engine::Color& c) { return engine::Color(c.r * 1.25f, c.g * 1.25f, c.b * 1.25f, 1.0f); };
  engine::MeshRenderer* r = surface.Get();
  if (engine::Image* image = imageComponent.Get()) {
    image->color = brighter(image->color);
    // The surface copies the image's new colour so the two match; its own colour is the base only
    // when there is no image.
    if (r) r->OwnMaterial().SetColor(image->color);
  } else if (r) {
    r->OwnMaterial().SetColor(brighter(r->OwnMaterial().color()));
  }
  if (engine::Label* label = textComponent.Get())
    engine::Tweens::PunchScale(label->transform(), engine::Vector3(0.2f), 0.2f, 10, 1.0f);
}

}  // namespace Orvn
