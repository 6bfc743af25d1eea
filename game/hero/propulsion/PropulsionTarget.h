#pragma once
// Marks a launch pad's landing point for an editor; it does nothing in a run.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Orvn {

class PropulsionTarget : public engine::Component {
 public:
  float size = 0.2f;
  engine::Color color = engine::Colors::red;
  std::string TypeName() const override { return "PropulsionTarget"; }
};

}  // namespace Orvn
