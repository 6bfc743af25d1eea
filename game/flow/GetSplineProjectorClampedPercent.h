#pragma once
// Copies a tracker's clamped percent into a float reference every frame.
#include "engine/spline/SplineTracker.h"
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class GetSplineProjectorClampedPercent final : public engine::Component {
 public:
  BaseReference<float> outClampedPercent;
  engine::Ref<engine::SplineTracker> splineProjector;

  void Update() override {
    if (auto* tracker = splineProjector.Get()) outClampedPercent.Value(static_cast<float>(tracker->clampedPercent()));
  }
  std::string TypeName() const override { return "GetSplineProjectorClampedPercent"; }
};

}  // namespace Orvn
