#pragma once
// A trigger sensor of any collider that also calls callbacks bound in scene data
// with the sensed object.
#include "engine/scene/GameObject.h"
#include "game/hero/sensors/TriggerAwareness.h"

namespace Orvn {

class GenericTriggerVolumeWithCallbacks : public TriggerAwareness<engine::Component> {
 public:
  engine::BoundCallbacks<engine::GameObject&> onEnter;
  engine::BoundCallbacks<engine::GameObject&> onStay;
  engine::BoundCallbacks<engine::GameObject&> onExit;

  std::string TypeName() const override { return "GenericTriggerVolumeWithCallbacks"; }

 protected:
  void ComponentLeftAwareness(engine::Component* c) override;
  void ComponentInAwareness(engine::Component* c) override;
  void ComponentEnteredAwareness(engine::Component* c) override;
};

}  // namespace Orvn
