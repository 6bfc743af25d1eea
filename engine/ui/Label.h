#pragma once
// A text label: what to write and how it looks. front/ draws it in its element's rect.
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class Label : public Component {
 public:
  std::string text;
  Color color = Colors::white;
  // A font asset name; localized labels swap it when the language changes.
  std::string fontName = "DejaVuSans";
  float fontSize = 48.0f;
  TextAlignment alignment = TextAlignment::Center;

  void SetText(std::string value) { text = std::move(value); }
  std::string TypeName() const override { return "Label"; }
};

}  // namespace engine
