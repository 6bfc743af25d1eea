#pragma once
// Behaviour attached to a scene object.
//
// Lifecycle, in this fixed order for every component:
//   Awake       once, when the object is first active in the hierarchy (after the
//               whole tree of an instantiated template exists)
//   OnEnable    each time the component becomes enabled and active in the hierarchy
//   Start       once, before its first physics step or frame after it was enabled
//   FixedUpdate every physics step (0.02 s of game time by default)
//   Update      every frame
//   LateUpdate  every frame, after routines and tweens
//   OnDisable   each time it stops being enabled and active
//   OnDestroy   once, when the object or component is destroyed (if it was awake)
// Within a phase, components run in the order in which they were enabled.
// Only the phases a class overrides are called. Overrides must be public.
#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

// kPhasePresentationOnly: the component's phases are skipped while presentation is off.
enum PhaseBits : uint8_t { kPhaseFixed = 1, kPhaseUpdate = 2, kPhaseLate = 4, kPhasePresentationOnly = 8 };

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The application gained or lost focus (or was paused / resumed).
  virtual void OnApplicationFocus(bool focused) {}

  GameObject& gameObject() const { return *gameObject_; }
  // Kept by the component (an object's transform never moves): read inline, every frame.
  Transform& transform() const { return *transform_; }
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  bool awoken() const { return awoken_; }
  // ComponentClassOf of its own class: the same number for every component of that class.
  uint32_t classId() const { return classId_; }
  // The class name, as log lines print it.
  virtual std::string TypeName() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Writes "[TypeName] - message" to the debug log.
  void LogLine(std::string_view message) const;
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message) const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class ComponentRegistry;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;        // enabled and active in hierarchy: between OnEnable and OnDisable
  bool startQueued_ = false;
  uint8_t phases_ = 0;
  int32_t slot_[3] = {-1, -1, -1};  // index in the scene's phase lists
  uint32_t classId_ = 0;
  int32_t classSlot_ = -1;  // index in the scene registry's list of its class; -1: not listed
};

namespace detail {
uint32_t NextComponentClass();
}

// A small number for each concrete component class (the registry's index), handed out on first use.
template <typename T>
uint32_t ComponentClassOf() {
  static const uint32_t id = detail::NextComponentClass();
  return id;
}

template <typename T>
constexpr uint8_t PhasesOf() {
  uint8_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kPhaseFixed;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kPhaseUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kPhaseLate;
  return m;
}

}  // namespace engine
