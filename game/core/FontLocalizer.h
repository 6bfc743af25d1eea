#pragma once
// Shows its label in the font the current language is written in: the label's
// font becomes the translation of the font term `fontName` when enabled and
// whenever the language changes while it is enabled.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace Orvn {

class FontLocalizer final : public engine::Component {
 public:
  std::string fontName;  // a font term of the localization table
  engine::Ref<engine::Label> tmp;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

 private:
  int token_ = 0;
};

}  // namespace Orvn
