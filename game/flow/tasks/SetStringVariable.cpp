/*
 * Copies one text parameter into another and ends in the same call.
 */
#include "game/flow/tasks/SetStringVariable.h"

#include "engine/flow/ParameterBinder.h"

void SetStringVariable::Bind(engine::flow::ParameterBinder& b) {
  b.Out("valueA", valueA);
  b("valueB", valueB);
}

void SetStringVariable::OnExecute() {
  valueA.Set(valueB.Get());
  EndAction(true);
}
