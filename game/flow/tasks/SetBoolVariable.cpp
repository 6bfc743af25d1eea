/*
 * Copies one bool parameter into another and ends in the same call.
 */
#include "game/flow/tasks/SetBoolVariable.h"

#include "engine/flow/ParameterBinder.h"

void SetBoolVariable::Bind(engine::flow::ParameterBinder& b) {
  b.Out("valueA", valueA);
  b("valueB", valueB);
}

void SetBoolVariable::OnExecute() {
  valueA.Set(valueB.Get());
  EndAction(true);
}
