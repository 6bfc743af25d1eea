#pragma once
// Writes texts into rich text in the world.
#include "game/core/ITextComponent.h"

namespace Orvn {

class RichTextComponent final : public LabelTextAdapter {
 public:
  std::string TypeName() const override { return "RichTextComponent"; }
};

}  // namespace Orvn
