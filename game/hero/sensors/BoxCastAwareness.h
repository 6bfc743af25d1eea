#pragma once
// Senses colliders swept by an unrotated box from its position to RayEnd.
#include "engine/physics/RaycastHit.h"
#include "game/hero/sensors/AwarenessComponentBase.h"
#include "game/hero/sensors/RaycastType.h"

namespace Orvn {

class BoxCastAwareness : public AwarenessComponentBase {
 public:
  engine::Ref<engine::Transform> RayEnd;
  Orvn::RaycastType RaycastType = Orvn::RaycastType::SingleRayCast;
  engine::Vector3 boxSize{1.0f};
  engine::RaycastHit hit;
  engine::Ref<engine::Transform> _rayStart;

  std::string TypeName() const override { return "BoxCastAwareness"; }

 protected:
  void Sense() override;
};

}  // namespace Orvn
