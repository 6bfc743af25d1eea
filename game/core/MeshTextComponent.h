#pragma once
// Writes texts into a simple text mesh in the world.
#include "game/core/ITextComponent.h"

namespace Orvn {

class MeshTextComponent final : public LabelTextAdapter {
 public:
  std::string TypeName() const override { return "MeshTextComponent"; }
};

}  // namespace Orvn
