/*
 * Combines valueA with valueB by the chosen operation and stores the result back in valueA: 6 with
 * Subtract and 2 becomes 4.
 */
#include "game/flow/tasks/SetFloatVariable.h"

#include "engine/flow/ParameterBinder.h"

void SetFloatVariable::Bind(engine::flow::ParameterBinder& b) {
  b.Out("valueA", valueA);
  b("valueB", valueB);
  b.Enum("Operation", Operation, {"Set", "Add", "Subtract", "Multiply", "Divide"});
}

void SetFloatVariable::OnExecute() {
  valueA.Set(Orvn::Apply(valueA.Get(), Operation, valueB.Get()));
  EndAction(true);
}
