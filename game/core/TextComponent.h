#pragma once
// Writes texts into plain interface text.
#include "game/core/ITextComponent.h"

namespace Orvn {

class TextComponent final : public LabelTextAdapter {
 public:
  std::string TypeName() const override { return "TextComponent"; }
};

}  // namespace Orvn
