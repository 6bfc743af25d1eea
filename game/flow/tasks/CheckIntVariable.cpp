/*
 * Binds both whole-number operands and the comparison that content picks by name.
 */
#include "game/flow/tasks/CheckIntVariable.h"

#include "engine/flow/ParameterBinder.h"

void CheckIntVariable::Bind(engine::flow::ParameterBinder& b) {
  b("valueA", valueA);
  b("valueB", valueB);
  b.Enum("checkType", checkType, {"Equal", "Greater", "Less", "GreaterOrEqual", "LessOrEqual"});
}
