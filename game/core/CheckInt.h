#pragma once
// Compares two integer references on every write to either and reports the result.
#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

enum class IntComparison { EqualTo = 0, GreaterThan = 1, LessThan = 2, GreaterOrEqual = 3, LessOrEqual = 4 };

class CheckInt final : public engine::Component {
 public:
  BaseReference<int> valueA;
  BaseReference<int> valueB;
  IntComparison checkType = IntComparison::EqualTo;
  engine::Ref<BaseVariable<bool>> outResult;  // may be empty
  BoundCallbacks<> checkPass;
  BoundCallbacks<> checkFail;

  void OnEnable() override;
  void OnDisable() override;
  // A compared with B.
  static bool Compare(int a, int b, IntComparison comparison);

 private:
  void Check();
};

}  // namespace Orvn
