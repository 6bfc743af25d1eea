#pragma once
// Moves its object by `motion` x 0.02 every frame: a fixed step per frame, not per second.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Orvn {

class Move final : public engine::Component {
 public:
  engine::Vector3 motion{0.0f, 0.0f, 1.0f};

  void Update() override { transform().SetPosition(transform().position() + motion * 0.02f); }
  std::string TypeName() const override { return "Move"; }
};

}  // namespace Orvn
