#pragma once
// Turns its object about its own z axis by frame time x speed degrees every frame.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Orvn {

class Rotate final : public engine::Component {
 public:
  int speed = 5;

  void Update() override;
  std::string TypeName() const override { return "Rotate"; }
};

}  // namespace Orvn
