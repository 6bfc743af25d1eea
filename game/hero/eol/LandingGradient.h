#pragma once
// Colours and numbers the landing cells under the end-of-level area: the last cell
// in the hierarchy is "x 1", each one before it 0.1 more, coloured along the gradient.
#include <string>

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"

namespace Orvn {

class LandingGradient : public engine::Component {
 public:
  engine::Gradient gradient;

  void ApplyGradient();
  std::string TypeName() const override { return "LandingGradient"; }
};

}  // namespace Orvn
