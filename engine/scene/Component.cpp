/*
 * Passes a component's enable switch and routine requests on to its scene, and names its class for
 * log lines. SetEnabled records the flag at once but goes to Scene::Activate or Deactivate only if
 * the object is active and the component awoken; otherwise the flag waits until the scene next
 * activates the object. Routines run on the scene's scheduler with the component as their owner.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace detail {
uint32_t NextComponentClass() {
  static uint32_t next = 0;
  return next++;
}
}  // namespace detail

Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  // Testing live_ avoids a second OnEnable: inside Awake awoken_ is already true, so enabling
  // there activates at once.
  if (value && !live_ && !IsDestroying())
    scene().Activate(*this);
  else if (!value && live_)
    scene().Deactivate(*this);
}

bool Component::isActiveAndEnabled() const { return live_; }

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Copied before d is freed; a failed demangle falls back to the mangled name.
  std::string name = status == 0 && d ? d : mangled;
  std::free(d);
  // Strip namespaces and template arguments' namespaces from the front: "Orvn::LevelLoader" -> "LevelLoader".
  size_t angle = name.find('<');
  // In "a::Box<b::Item>" the search starts at '<' and runs backwards, giving "Box<b::Item>".
  size_t cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!live_) {
    LogWarning("A timed routine could not start: the component is disabled or its object inactive");
    return {};
  }
  return scene().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  if (handle && gameObject_) scene().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (gameObject_) scene().routines().StopAll(this);
}

void Component::LogLine(std::string_view message) const { Log::Debug(Log::Line(TypeName(), message)); }
void Component::LogWarning(std::string_view message) const { Log::Warning(Log::Line(TypeName(), message)); }
void Component::LogError(std::string_view message) const { Log::Error(Log::Line(TypeName(), message)); }

}  // namespace engine
