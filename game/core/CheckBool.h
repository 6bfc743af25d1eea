#pragma once
// Combines bool variables (all or any true) on every change and reports the result.
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/BaseReference.h"

namespace Orvn {

enum class CheckType { AllTrue = 0, AnyTrue = 1 };

class CheckBool final : public engine::Component {
 public:
  std::vector<engine::Ref<BaseVariable<bool>>> variables;
  CheckType checkType = CheckType::AllTrue;
  BaseReference<bool> outResult;
  BoundCallbacks<> onTrue;
  BoundCallbacks<> onFalse;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // With several variables the changed value is ignored and all are combined.
  void Evaluate(const bool& changed);
};

}  // namespace Orvn
