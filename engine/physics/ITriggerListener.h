#pragma once
// Implemented by components that want to hear trigger volumes: a component adds it
// as a second base (class Hero : public Component, public ITriggerListener).
// A pair of colliders, at least one a trigger and at least one on a rigid body, is
// heard by the components of each collider's object and of its rigid body's object.
namespace engine {

class Collider;

class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
};

}  // namespace engine
