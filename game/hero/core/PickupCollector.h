#pragma once
// Collects the pickups the hero rides over, whatever the stance: a trigger box under the
// hero that spans both skates, resized to their spread every physics step. The skates'
// own spheres leave the gap between them open, and gem lines run down the middle.
//
// It sits on its own kinematic body so its touches reach only this component: a hazard
// inside the box (between spread skates) is not the hero's business, only pickups are.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"

namespace Orvn {

class CharacterCore;

class PickupCollector : public engine::Component, public engine::ITriggerListener {
 public:
  // How high above the ground a pickup is still reached, and how long the box is along the path.
  static constexpr float kHeight = 1.2f;
  static constexpr float kDepth = 0.6f;

  engine::Ref<CharacterCore> core;
  engine::Ref<engine::Transform> leftSkate, rightSkate;
  engine::Ref<engine::BoxCollider> box;
  float skateRadius = 0.2f;

  void Start() override { Fit(); }
  void FixedUpdate() override { Fit(); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider&) override {}
  std::string TypeName() const override { return "PickupCollector"; }

 private:
  // Spans the skates in the hero's frame (they sit at its height, spread along x).
  void Fit();
};

}  // namespace Orvn
