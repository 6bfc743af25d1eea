#pragma once
// An animator: named parameters (bools, floats, triggers) and a current state the
// game can play by name. What the parameters do to the body is the pose driver's
// business (a component reading them every frame); the animator only keeps them.
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value) { Put(bools_, name, value); }
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { Put(floats_, name, value); }
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name) { Put(triggers_, name, true); }
  void ResetTrigger(std::string_view name) { Put(triggers_, name, false); }
  bool IsTriggerSet(std::string_view name) const;
  // Reads and clears a trigger: the pose driver consumes it once.
  bool ConsumeTrigger(std::string_view name);

  // Plays a named state from its start.
  void Play(std::string_view state);
  const std::string& currentState() const { return state_; }
  // Seconds since the current state was played.
  float stateTime() const;

  bool applyRootMotion = false;
  std::string TypeName() const override { return "Animator"; }

 private:
  // Set every frame by name: a known parameter is found by its view, no key is made.
  template <typename Map, typename Value>
  static void Put(Map& map, std::string_view name, Value value) {
    if (auto it = map.find(name); it != map.end()) it->second = value;
    else map.emplace(std::string(name), value);
  }
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, bool, std::less<>> triggers_;
  std::string state_;
  double stateStart_ = 0.0;
};

}  // namespace engine
