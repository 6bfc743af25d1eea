/*
 * Runs a tween from 0 to 1, bends its progress through the curve, and passes each blended gradient
 * through the Current setter to the listeners.
 */
#include "game/effects/GradentToAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Presentation.h"
#include "engine/tween/Tweens.h"
#include "game/effects/UtilGradient.h"

namespace Orvn {

void GradentToAnimation::Current(const engine::Gradient& g) {
  // Stored before the listeners run, so one that reads Current() sees the new gradient.
  current_ = g;
  onCurrentChanged.Invoke(current_);
}

void GradentToAnimation::Play() {
  if (!engine::Presentation::IsOn() && engine::Presentation::IsMarked<GradentToAnimation>()) return;
  engine::Ref<GradentToAnimation> self(this);
  engine::Tweens::Value(0.0f, 1.0f, duration, [self](float x) {
    // With the default curve, x = 0.5 blends the two gradients half and half. The reference is
    // checked at each step because the component may be gone by then.
    if (GradentToAnimation* a = self.Get()) a->Current(Util::Gradient::LerpNoColor(a->from, a->to, a->AnimationCurve.Evaluate(x)));
  }).SetLink(gameObject());
}

}  // namespace Orvn
