/*
 * Switches one cover image between two colours, either at once or with a short tween, and tells
 * listeners through a separate callback for each case.
 */
#include "game/meta/event/JigsawCell.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Orvn {

void JigsawCell::SetRevealed(bool revealed) {
  revealed_ = revealed;
  if (engine::Image* image = jigsawImage.Get()) image->color = revealed ? revealedColor : hiddenColor;
  if (revealed) {
    if (setRevealed) setRevealed.Invoke();
  } else if (setHidden) {
    setHidden.Invoke();
  }
}

void JigsawCell::Reveal() {
  revealed_ = true;
  engine::Image* image = jigsawImage.Get();
  // Without a tween manager the cover takes its final colour directly, so the end state is the
  // same.
  if (image && engine::Tweens::Manager()) {
    engine::Ref<engine::Image> target(image);
    // The tween outlives this call, so both lambdas check the image again before touching it.
    engine::Tweens::To([target] { return target ? target->color : engine::Color{}; },
                       [target](const engine::Color& c) {
                         if (target) target->color = c;
                       },
                       revealedColor, 0.2f)
        .SetLink(*image);
    engine::Tweens::PunchScale(image->transform(), engine::Vector3(0.1f), 0.2f, 10, 1.0f);
  } else if (image) {
    image->color = revealedColor;
  }
  // Fires as the animation starts, not when it ends.
  if (reveal) reveal.Invoke();
}

}  // namespace Orvn
