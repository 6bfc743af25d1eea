#pragma once
// A desk-testing aid: moves its object with the "Horizontal" and "Vertical" axes.
#include "engine/scene/Component.h"

namespace Orvn {

class Controls : public engine::Component {
 public:
  void LateUpdate() override;
  std::string TypeName() const override { return "Controls"; }
};

}  // namespace Orvn
