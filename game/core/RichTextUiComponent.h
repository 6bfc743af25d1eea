#pragma once
// Writes texts into rich interface text.
#include "game/core/ITextComponent.h"

namespace Orvn {

class RichTextUiComponent final : public LabelTextAdapter {
 public:
  std::string TypeName() const override { return "RichTextUiComponent"; }
};

}  // namespace Orvn
