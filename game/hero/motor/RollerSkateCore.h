#pragma once
// One skate: its ground sensor, the boost pad under it, and the look it wears.
// A skate that found a pad keeps it until its ground is no longer a pad, even when
// it rolls from one pad straight onto another.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "game/hero/HeroLayers.h"
#include "game/hero/look/RollerSkateRepresentation.h"
#include "game/hero/motor/GroundCheck.h"
#include "game/hero/motor/SpeedBoostRepresentation.h"

namespace Orvn {

class RollerSkateCore : public engine::Component {
 public:
  engine::Ref<GroundCheck> groundCheck;
  int speedBoostLayer = HeroLayers::SpeedBoost;
  engine::Ref<SpeedBoostRepresentation> currentSpeedBoostRepresentation;
  // The look.
  engine::Ref<RollerSkateRepresentation> representation;
  engine::Ref<engine::Rigidbody> representationHolder;
  engine::Ref<engine::Transform> footAttachPoint;

  bool IsGrounded() const;
  float GroundAngle() const;
  int GroundLayer() const;
  bool IsOnSpeedBoost() const { return static_cast<bool>(currentSpeedBoostRepresentation); }

  void HandleSpeedBoosts();
  void OnSpeedBoostEnter(SpeedBoostRepresentation& pad);
  void OnSpeedBoostExit();

  engine::Transform* RepresentationHolder() const;
  engine::Transform* FootAttachPoint() const { return footAttachPoint.Get(); }
  void SetRepresentation(RollerSkateRepresentation& look);
  void ResetRepresentationHolder();
  void SetDepthMaskEnabled(bool isEnabled);
  void SetTrialEmission(bool emit);

  void Awake() override;
  // Senses the ground, then the pad on it.
  void Update() override;
  std::string TypeName() const override { return "RollerSkateCore"; }
};

}  // namespace Orvn
