#pragma once
// True when the variable holds nothing (never for numbers, flags and texts).
#include "engine/flow/ConditionTask.h"
#include "engine/flow/GraphParameter.h"

namespace Orvn {

class VariableIsNull final : public engine::flow::ConditionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return Variable.ToString() + " is null"; }

  engine::flow::AnyVariableParameter Variable;

 protected:
  bool OnCheck() override { return Variable.IsNull(); }
};

}  // namespace Orvn
