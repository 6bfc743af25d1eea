/*
 * Parameters are kept by name, and one that was never set reads as false or 0 instead of failing.
 */
#include "engine/animation/Animator.h"

#include "engine/time/Time.h"

namespace engine {

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

// Only the first call after a trigger is set returns true; the entry stays in the map as false.
bool Animator::ConsumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end() || !it->second) return false;
  it->second = false;
  return true;
}

void Animator::Play(std::string_view state) {
  state_ = std::string(state);
  stateStart_ = Time::timeAsDouble();
}

// Subtracting in double before narrowing keeps short times exact late in a long run.
float Animator::stateTime() const { return static_cast<float>(Time::timeAsDouble() - stateStart_); }

}  // namespace engine
