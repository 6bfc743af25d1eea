#pragma once
// A launch pad: anything with a propel behaviour that enters its trigger volume is
// sent on an arc that lands on `target` after `reachTime` seconds. The pad keeps no
// state; without a target or with a non-positive time it does nothing.
#include <string>

#include "engine/core/BoundCallbacks.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"

namespace Orvn {

class PropulsionPad : public engine::Component, public engine::ITriggerListener {
 public:
  engine::BoundCallbacks<> onTriggered;
  std::string onTriggeredSfx;
  engine::Ref<engine::Transform> target;
  float reachTime = 1.5f;
  // For drawing the arc in an editor only.
  engine::Color trajectoryColor = engine::Colors::yellow;
  bool showTrajectory = true;

  void HandleTrigger(engine::GameObject& object, const engine::Bounds& bounds);
  bool PropelObject(engine::GameObject& object, const engine::Vector3& velocity);
  bool PropulsionPadActive() const;

  void OnTriggerEnter(engine::Collider& other) override;
  std::string TypeName() const override { return "PropulsionPad"; }
};

}  // namespace Orvn
