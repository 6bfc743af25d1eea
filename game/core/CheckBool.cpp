/*
 * Listens to the change event of each listed variable while enabled, then runs onTrue or onFalse
 * and afterwards writes the combined result to outResult.
 */
#include "game/core/CheckBool.h"

#include <algorithm>

namespace Orvn {

void CheckBool::OnEnable() {
  for (auto& v : variables)
    if (v) v->AddListener(Callback<bool>(this, &CheckBool::Evaluate));
  if (!variables.empty() && variables.front()) Evaluate(variables.front()->Value());
}

void CheckBool::OnDisable() {
  for (auto& v : variables)
    if (v) v->RemoveListener(Callback<bool>(this, &CheckBool::Evaluate));
}

void CheckBool::Evaluate(const bool& changed) {
  bool result = changed;
  if (variables.size() > 1) {
    auto isTrue = [](const engine::Ref<BaseVariable<bool>>& v) { return v && v->Value(); };
    // An empty slot counts as false, so it fails AllTrue but cannot spoil AnyTrue.
    result = checkType == CheckType::AllTrue ? std::all_of(variables.begin(), variables.end(), isTrue)
                                             : std::any_of(variables.begin(), variables.end(), isTrue);
  }
  (result ? onTrue : onFalse).Invoke();
  outResult.Value(result);
}

}  // namespace Orvn
