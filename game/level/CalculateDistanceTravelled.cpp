/*
 * Measures the agent's path update by update; OnExecute must run first to seed the total and the
 * starting position.
 */
#include "game/level/CalculateDistanceTravelled.h"

#include "engine/flow/ParameterBinder.h"
#include "engine/scene/GameObject.h"

namespace Orvn {

void CalculateDistanceTravelled::Bind(engine::flow::ParameterBinder& b) { b.Out("DistanceTravelled", DistanceTravelled); }

void CalculateDistanceTravelled::OnExecute() {
  // Continues from the variable's present value.
  total_ = DistanceTravelled.Get();
  if (engine::GameObject* a = agent()) last_ = a->transform().position();
}

void CalculateDistanceTravelled::OnUpdate() {
  engine::GameObject* a = agent();
  if (!a) return;
  const engine::Vector3 now = a->transform().position();
  // Moving 5 units adds 1. The double keeps fractions that rounding would lose on short frames.
  total_ += 0.2 * static_cast<double>(glm::length(now - last_));
  DistanceTravelled.Set(engine::Mathf::RoundToInt(static_cast<float>(total_)));
  last_ = now;
}

}  // namespace Orvn
