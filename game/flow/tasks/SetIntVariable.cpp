/*
 * Applies an integer operation to valueA in place and ends in the same call.
 */
#include "game/flow/tasks/SetIntVariable.h"

#include <fmt/format.h>

#include "engine/flow/ParameterBinder.h"

void SetIntVariable::Bind(engine::flow::ParameterBinder& b) {
  b.Out("valueA", valueA);
  b("valueB", valueB);
  b.Enum("Operation", Operation, {"Set", "Add", "Subtract", "Multiply", "Divide"});
}

void SetIntVariable::OnExecute() {
  int a = valueA.Get(), b = valueB.Get();
  // Integer division by 0 is undefined in C++, so it is caught before Apply is called: with A 7
  // and B 0, A stays 7.
  if (Operation == Orvn::Operation::Divide && b == 0) {
    LogWarning(fmt::format("{}: division by 0 refused, {} kept", Label(), a));
  } else {
    valueA.Set(Orvn::Apply(a, Operation, b));
  }
  EndAction(true);
}
