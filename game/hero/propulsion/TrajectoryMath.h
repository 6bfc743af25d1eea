#pragma once
// Ballistic launches: the velocity that lands on a point after a given time.
#include "engine/math/Math.h"

namespace Orvn {

class TrajectoryMath {
 public:
  // Targets nearer than this horizontally get a straight-up launch.
  static constexpr float verticalOnlyMin = 0.5f;

  // Under the physics world's gravity (its length, pulling down).
  static engine::Vector3 CalculateVelocity(engine::Vector3 startPoint, engine::Vector3 endPoint, float time);
  static bool TargetTooClose(engine::Vector3 startPoint, engine::Vector3 endPoint);
};

}  // namespace Orvn
