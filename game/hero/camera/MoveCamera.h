#pragma once
// A desk aid: drifts its transform along world forward at 3 units per second.
#include "engine/scene/Component.h"

namespace Orvn {

class MoveCamera : public engine::Component {
 public:
  void Update() override;
  std::string TypeName() const override { return "MoveCamera"; }
};

}  // namespace Orvn
