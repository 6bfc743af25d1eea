#pragma once
// A colour gradient laid over an element's rect: time 0 at the bottom edge, 1 at the
// top (or left to right when horizontal). It takes no pointer input; front/ draws it
// under the element's children.
#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"

namespace engine {

class UIGradient : public Component {
 public:
  Gradient gradient;
  bool horizontal = false;
  std::string TypeName() const override { return "UIGradient"; }
};

}  // namespace engine
