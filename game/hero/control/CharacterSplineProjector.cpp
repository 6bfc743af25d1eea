/*
 * Switches the tracker's hold on the hero: attaching takes position now and rotation once the turn
 * tween completes, detaching releases both.
 */
#include "game/hero/control/CharacterSplineProjector.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Orvn {

void CharacterSplineProjector::AttachToSpline() {
  SplineTracker* tracker = splineProjector.Get();
  if (!tracker) return;
  tracker->SetApplyPosition(true);
  turn_.Kill();
  Ref<SplineTracker> keep = tracker;
  turn_ = Tweens::Rotate(transform(), EulerAngles(tracker->result().rotation()), kRotationSeconds);
  turn_.OnComplete([keep] {
    if (SplineTracker* t = keep.Get()) t->SetApplyRotation(true);
  });
}

void CharacterSplineProjector::DetachFromSpline() {
  // The tween goes first: its completion would otherwise switch rotation back on after the hero
  // has left the path.
  turn_.Kill();
  if (SplineTracker* tracker = splineProjector.Get()) {
    tracker->SetApplyPosition(false);
    tracker->SetApplyRotation(false);
  }
}

}  // namespace Orvn
