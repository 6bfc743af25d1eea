#pragma once
// Shows how far the hero has come along its path, in player units (world length x 0.2).
#include "engine/spline/SplineTracker.h"
#include "game/core/BaseReference.h"

class UpdateSplineDistanceTravelled : public engine::Component {
 public:
  engine::Ref<engine::SplineTracker> projector;
  Orvn::BaseReference<int32_t> outDistanceTravelled{0};
  float totalDistance = 0.0f;

  void OnEnable() override;
  void Update() override;
};
