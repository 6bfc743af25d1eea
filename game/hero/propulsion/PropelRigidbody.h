/*
 * Passes a launch velocity on to the rigid body found on the same object at Awake; when there is
 * no body, or it is gone by the time of the launch, React does nothing.
 */
#pragma once
// Lets a launch pad throw a plain rigid body.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/hero/propulsion/IPropelBehavior.h"

namespace Orvn {

class PropelRigidbody : public engine::Component, public IPropelBehavior {
 public:
  void Awake() override { body_ = gameObject().GetComponent<engine::Rigidbody>(); }
  void React(engine::Vector3 velocity) override {
    if (engine::Rigidbody* b = body_.Get()) b->SetVelocity(velocity);
  }
  std::string TypeName() const override { return "PropelRigidbody"; }

 private:
  engine::Ref<engine::Rigidbody> body_;
};

}  // namespace Orvn
