#pragma once
#include "engine/math/Math.h"

namespace Orvn {

// Something a launch pad can send flying: it takes the launch velocity.
class IPropelBehavior {
 public:
  virtual ~IPropelBehavior() = default;
  virtual void React(engine::Vector3 velocity) = 0;
};

}  // namespace Orvn
