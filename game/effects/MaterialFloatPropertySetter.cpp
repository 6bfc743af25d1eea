/*
 * Carries a shared float, shifted by an offset, into a material property. Enabling subscribes to
 * the variable and applies its present value; later changes take the same path through
 * TargetValueChanged to the Value setter. No separate copy of the number is kept, because the
 * material itself holds it.
 */
#include "game/effects/MaterialFloatPropertySetter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Presentation.h"
#include "engine/tween/Tweens.h"

namespace Orvn {

namespace {
bool FloatTweenSkipped() { return !engine::Presentation::IsOn() && engine::Presentation::IsMarked<MaterialFloatPropertySetter>(); }
}  // namespace

void MaterialFloatPropertySetter::OnEnable() {
  if (BaseVariable<float>* v = targetValue.Get())
    v->AddListener(Callback<>(this, &MaterialFloatPropertySetter::TargetValueChanged));
  // Applies the present value at once, since changes made while disabled were not heard.
  TargetValueChanged();
}

void MaterialFloatPropertySetter::OnDisable() {
  if (BaseVariable<float>* v = targetValue.Get())
    v->RemoveListener(Callback<>(this, &MaterialFloatPropertySetter::TargetValueChanged));
}

void MaterialFloatPropertySetter::TargetValueChanged() {
  // A variable at 0.3 with an offset of 0.2 sets 0.5; without a variable the material keeps its
  // value.
  if (BaseVariable<float>* v = targetValue.Get()) Value(v->Value() + targetValueOffset);
}

// Reads the material directly, so during a tween this is the value reached so far, not the goal.
float MaterialFloatPropertySetter::Value() const { return material ? material->GetFloat(colorPropertyName) : 0.0f; }

void MaterialFloatPropertySetter::Value(float value) {
  engine::Material* m = material;
  if (!m) return;
  // A run that draws nothing has no use for the steps between.
  if (!animate || FloatTweenSkipped()) {
    m->SetFloat(colorPropertyName, value);
    return;
  }
  // Stopping the old tween leaves one writer. If it ran from 0 to 10 and had reached 4, a new goal
  // of 6 is approached from 4 over the full animationDuration.
  animation.Kill();
  const std::string name = colorPropertyName;
  engine::Ref<MaterialFloatPropertySetter> self(this);
  animation = engine::Tweens::To([m, name] { return m->GetFloat(name); },
                                 [m, name](float f) { m->SetFloat(name, f); }, value, animationDuration);
  animation.SetLink(gameObject()).OnComplete([self] {
    if (MaterialFloatPropertySetter* s = self.Get()) s->AnimationCompletedCallback();
  });
}

}  // namespace Orvn
