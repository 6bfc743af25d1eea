/*
 * Moves valueA toward valueB a little each frame and writes it back, so that the next frame starts
 * from the new value.
 */
#include "game/flow/tasks/LerpFloatTo.h"

#include <cmath>

#include "engine/flow/ParameterBinder.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"

void LerpFloatTo::Bind(engine::flow::ParameterBinder& b) {
  b("speed", speed);
  b.Out("valueA", valueA);
  b("valueB", valueB);
}

void LerpFloatTo::OnUpdate() {
  float target = valueB.Get();
  // With a frame of 0.02 s and speed 5 the step is 0.1 of the gap: on the way from 0 to 10, A
  // becomes 1, then 1.9.
  float a = engine::Mathf::Lerp(valueA.Get(), target, engine::Time::deltaTime() * speed.Get());
  valueA.Set(a);
  if (std::fabs(a - target) < 0.01f) EndAction(true);
}
