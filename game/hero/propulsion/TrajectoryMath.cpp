/*
 * Solves constant-gravity motion for the launch velocity, axis by axis; time must not be zero.
 */
#include "game/hero/propulsion/TrajectoryMath.h"

#include "engine/physics/Physics.h"

using namespace engine;

namespace Orvn {

bool TrajectoryMath::TargetTooClose(Vector3 startPoint, Vector3 endPoint) {
  return Distance(startPoint, Vector3(endPoint.x, startPoint.y, endPoint.z)) <= verticalOnlyMin;
}

Vector3 TrajectoryMath::CalculateVelocity(Vector3 startPoint, Vector3 endPoint, float time) {
  const Vector3 d = endPoint - startPoint;
  const float g = Magnitude(Physics::gravity());
  Vector3 v(0.0f);
  if (!TargetTooClose(startPoint, endPoint)) {
    v.x = d.x / time;
    v.z = d.z / time;
  }
  // With gravity 10, level ground and time 2 this gives 10: up for one second, down for one.
  v.y = d.y / time + 0.5f * g * time;
  return v;
}

}  // namespace Orvn
