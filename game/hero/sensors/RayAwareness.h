#pragma once
// Senses colliders on the ray from its position to RayEnd: the nearest one, or all.
#include "game/hero/sensors/AwarenessComponentBase.h"
#include "game/hero/sensors/RaycastType.h"

namespace Orvn {

class RayAwareness : public AwarenessComponentBase {
 public:
  engine::Ref<engine::Transform> RayEnd;
  Orvn::RaycastType RaycastType = Orvn::RaycastType::SingleRayCast;
  engine::Ref<engine::Transform> _rayStart;

  std::string TypeName() const override { return "RayAwareness"; }

 protected:
  void Sense() override;
};

}  // namespace Orvn
