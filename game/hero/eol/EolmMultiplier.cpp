/*
 * Shows the multiplier won and later counts the gems up by it. Both work on shared variables, and
 * a value of 1 or less leaves the label and background untouched.
 */
#include "game/hero/eol/EolmMultiplier.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/hero/eol/LandingCell.h"

namespace Orvn {

void EolmMultiplier::OnEnable() {
  if (!TestShow()) return;
  const float m = currentMultiplier.Value();
  if (engine::Label* label = multiplierLabel.Get()) label->SetText(LandingCell::MultiplierText(m));
  // The gradient spans multipliers 1 to 2, so 1.5 takes its middle colour.
  if (engine::Image* image = background.Get())
    image->color = multiplierGradient.Evaluate(engine::Mathf::InverseLerp(1.0f, 2.0f, m));
}

void EolmMultiplier::Show(bool show) {
  engine::Transform* root = contentRoot.Get();
  if (!root) return;
  if (auto* animator = root->gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(show);
  root->gameObject().SetActive(show);
}

void EolmMultiplier::PlayMultiplyAnimation() {
  const float from = sessionGems.Value();
  // Fixed before the multiplier is cleared below: 25 gems at 1.5 make 37.5, which rounds to 38.
  const float target = static_cast<float>(engine::Mathf::RoundToInt(from * currentMultiplier.Value()));
  // The count finishes into the account even when the panel goes away meanwhile.
  engine::Ref<EolmMultiplier> self(this);
  engine::Tweens::Value(from, target, kMultiplySeconds, [self, balance = sessionGems](float v) mutable {
    if (EolmMultiplier* m = self.Get()) m->sessionGems.Value(v);
    else balance.Value(v);
  });
  // From here TestShow is false, while the count still runs to its stored target.
  currentMultiplier.Value(0.0f);
}

}  // namespace Orvn
