/*
 * Awake resolves the label into a member accessor, OnEnable subscribes Push to the source and
 * OnDisable unsubscribes it. Push then hands the source's current value to the accessor.
 */
#include "game/core/VariableObserver.h"

#include <sstream>

namespace Orvn {

void VariableObserver::Awake() {
  std::istringstream words(observer.memberLabel);
  std::string first, member;
  words >> first >> member;
  auto* target = dynamic_cast<IBindable*>(observer.component.Get());
  // A one-word label leaves member empty. Returning here leaves observerVariable unset, which
  // makes every later Push do nothing.
  if (member.empty() || !target) {
    LogWarning(fmt::format("Cannot bind \"{}\": expected a bindable component and a label \"<Type> <member>\"",
                           observer.memberLabel));
    return;
  }
  observerVariable = MemberAccessor::Create(*target, member);
  if (!observerVariable) LogWarning(fmt::format("No member named {} to bind", member));
}

void VariableObserver::OnEnable() {
  if (!source) return;
  source->AddListener(Callback<>(this, &VariableObserver::Push));
  // Copies the current value straight away, since writes made while this was disabled were not
  // heard.
  Push();
}

void VariableObserver::OnDisable() {
  if (source) source->RemoveListener(Callback<>(this, &VariableObserver::Push));
}

void VariableObserver::Push() {
  // The accessor reaches into the target: never through a destroyed one.
  if (!source || !observerVariable || !observer.component) return;
  if (!observerVariable->Set(source->BaseValue())) {
    LogWarning(fmt::format("Cannot write {} into {}", source->name(), observerVariable->Member()));
  }
}

}  // namespace Orvn
