#pragma once
// Publishes its object's world position every frame: the whole vector and each coordinate,
// each reference written only when it differs (so a listener hears real moves only).
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class PositionUpdater : public engine::Component {
 public:
  BaseReference<engine::Vector3> positionToUpdate;
  BaseReference<float> positionX, positionY, positionZ;

  void Update() override;
  std::string TypeName() const override { return "PositionUpdater"; }
};

}  // namespace Orvn
