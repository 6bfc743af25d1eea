#pragma once
// Attaches the hero to the path: position at once, rotation after a short turn, so
// landing from a jump does not snap the hero's heading.
#include "engine/scene/Component.h"
#include "engine/spline/SplineTracker.h"
#include "engine/tween/Tween.h"

namespace Orvn {

class CharacterSplineProjector : public engine::Component {
 public:
  static constexpr float kRotationSeconds = 0.15f;

  engine::Ref<engine::SplineTracker> splineProjector;

  void AttachToSpline();
  void DetachFromSpline();

  std::string TypeName() const override { return "CharacterSplineProjector"; }

 private:
  engine::Tween turn_;
};

}  // namespace Orvn
