/*
 * Applies small per-frame turns to transforms. Scaling by the frame's time step keeps the turning
 * speed independent of the frame rate: 90 degrees a second over a 0.02 second frame is 1.8
 * degrees.
 */
#include "game/effects/MotionHelpers.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Orvn {

using engine::Time;
using engine::Vector3;

void Rotator::Update() { transform().Rotate(Vector3(0, rotationSpeed * Time::deltaTime(), 0)); }

// The extra argument selects the world's axis instead of the object's own.
void SimpleRotator::Update() { transform().Rotate(Vector3(0, speed * Time::deltaTime(), 0), true); }

void DAX_Rotator::Update() { transform().Rotate(Vector3(0, 0, AngularSpeed * Time::deltaTime())); }

void DAX_Rotator_XYZ::Update() {
  const float dt = Time::deltaTime();
  // An axis that is switched off contributes an angle of 0.
  transform().Rotate(Vector3(XRotation ? XAngularSpeed * dt : 0.0f, YRotation ? YAngularSpeed * dt : 0.0f,
                             ZRotation ? ZAngularSpeed * dt : 0.0f));
}

void AxeRotate::Update() {
  // With the default multiplier, a rotateSpeed of 36 means 360 degrees a second, or 7.2 in a 0.02
  // second frame.
  const int32_t degreesPerSecond = rotateSpeed * multiplier;
  transform().Rotate(Vector3(0, 0, Time::deltaTime() * static_cast<float>(degreesPerSecond)));
}

void BillboardLookAt::Update() {
  if (engine::Transform* t = Target.Get()) transform().LookAt(t->position());
}

}  // namespace Orvn
