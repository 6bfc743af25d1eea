#pragma once
// Blends a gradient from `from` to `to` over `duration` seconds, shaped by a curve, and hands
// each step to `onCurrentChanged` (a trail's colour setter, say). Every Play starts a tween
// of its own; a second Play does not stop the first.
#include "engine/core/BoundCallbacks.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"

namespace Orvn {

class GradentToAnimation : public engine::Component {
 public:
  engine::Gradient from;
  engine::Gradient to;
  float duration = 1.0f;
  engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // Invoked with the new gradient whenever Current is set.
  engine::BoundCallbacks<engine::Gradient> onCurrentChanged;

  const engine::Gradient& Current() const { return current_; }
  void Current(const engine::Gradient& g);
  void Play();
  std::string TypeName() const override { return "GradentToAnimation"; }

 private:
  engine::Gradient current_;
};

}  // namespace Orvn
