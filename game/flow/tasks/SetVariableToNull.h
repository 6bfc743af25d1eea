#pragma once
// Empties a variable that holds an asset. A variable that always holds a value
// (a number, a flag, a text) is left as it is, with a warning.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

namespace Orvn {

class SetVariableToNull final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Set " + Variable.ToString() + " = null"; }

  engine::flow::AnyVariableParameter Variable;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
