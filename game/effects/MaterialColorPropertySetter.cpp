/*
 * Carries a shared colour into a material property. While enabled, the component listens to the
 * variable; each change goes through TargetValueChanged to the Color setter, which stores it and
 * calls UpdateMaterial. That last step writes the colour directly or hands it to a tween.
 */
#include "game/effects/MaterialColorPropertySetter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Presentation.h"
#include "engine/tween/Tweens.h"

namespace Orvn {

namespace {
// Both conditions must hold: the presentation is off and this component type is marked.
bool ColorTweenSkipped() { return !engine::Presentation::IsOn() && engine::Presentation::IsMarked<MaterialColorPropertySetter>(); }
}  // namespace

void MaterialColorPropertySetter::OnEnable() {
  if (BaseVariable<engine::Color>* v = targetValue.Get())
    v->AddListener(Callback<>(this, &MaterialColorPropertySetter::TargetValueChanged));
  // Listening starts only now, so a change made while disabled went unheard; reading the variable
  // once catches up.
  TargetValueChanged();
}

void MaterialColorPropertySetter::OnDisable() {
  if (BaseVariable<engine::Color>* v = targetValue.Get())
    v->RemoveListener(Callback<>(this, &MaterialColorPropertySetter::TargetValueChanged));
}

// Without a variable there is nothing to follow: the colour stays as it is.
void MaterialColorPropertySetter::TargetValueChanged() {
  if (BaseVariable<engine::Color>* v = targetValue.Get()) Color(v->Value());
}

void MaterialColorPropertySetter::Color(const engine::Color& c) {
  color = c;
  // The colour is stored even when the component is not live, but the material is left alone then.
  if (isActiveAndEnabled()) UpdateMaterial();
}

void MaterialColorPropertySetter::UpdateMaterial() {
  engine::Material* m = material;
  if (!m) return;
  // A run that draws nothing has no use for the steps between.
  if (!animate || ColorTweenSkipped()) {
    m->SetColorProperty(colorPropertyName, color);
    return;
  }
  // The old tween has to stop first, or two tweens would write the same property.
  animation.Kill();
  const std::string name = colorPropertyName;
  engine::Ref<MaterialColorPropertySetter> self(this);
  // The lambdas hold their own copies of the material pointer and the name, so changing those
  // fields later does not redirect a running tween.
  animation = engine::Tweens::To([m, name] { return m->GetColorProperty(name); },
                                 [m, name](const engine::Color& c) { m->SetColorProperty(name, c); }, color,
                                 animationDuration);
  // Completion clears the stored handle, provided the component still exists.
  animation.SetLink(gameObject()).OnComplete([self] {
    if (MaterialColorPropertySetter* s = self.Get()) s->AnimationCompletedCallback();
  });
}

}  // namespace Orvn
