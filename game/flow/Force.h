#pragma once
// A press on its collider (a finger or the mouse) pushes its body backwards with a force of
// 600 for one physics step and lets it fall.
#include "engine/scene/Component.h"

namespace Orvn {

class Force final : public engine::Component {
 public:
  static constexpr float kForce = 600.0f;

  void Update() override;
  std::string TypeName() const override { return "Force"; }

 private:
  bool Pressed() const;
};

}  // namespace Orvn
