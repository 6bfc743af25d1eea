#pragma once
// Senses colliders overlapping a sphere around it.
#include "game/hero/sensors/AwarenessComponentBase.h"

namespace Orvn {

class SphereAwareness : public AwarenessComponentBase {
 public:
  float Radius = 1.0f;
  std::string TypeName() const override { return "SphereAwareness"; }

 protected:
  void Sense() override;
};

}  // namespace Orvn
