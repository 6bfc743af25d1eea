/*
 * Hooks one parameterless listener to both references, so Check rereads both values whichever was
 * written, runs the pass or fail callbacks, then stores the outcome.
 */
#include "game/core/CheckInt.h"

namespace Orvn {

void CheckInt::OnEnable() {
  valueA.AddListener(Callback<>(this, &CheckInt::Check));
  valueB.AddListener(Callback<>(this, &CheckInt::Check));
  Check();
}

void CheckInt::OnDisable() {
  valueA.RemoveListener(Callback<>(this, &CheckInt::Check));
  valueB.RemoveListener(Callback<>(this, &CheckInt::Check));
}

bool CheckInt::Compare(int a, int b, IntComparison comparison) {
  switch (comparison) {
    case IntComparison::EqualTo: return a == b;
    case IntComparison::GreaterThan: return a > b;
    case IntComparison::LessThan: return a < b;
    case IntComparison::GreaterOrEqual: return a >= b;
    case IntComparison::LessOrEqual: return a <= b;
  }
  // Reached only when the comparison holds none of the named values; that counts as a fail.
  return false;
}

void CheckInt::Check() {
  bool pass = Compare(valueA.Value(), valueB.Value(), checkType);
  (pass ? checkPass : checkFail).Invoke();
  if (outResult) outResult->Value(pass);
}

}  // namespace Orvn
