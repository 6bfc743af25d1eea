/*
 * Binds both operands and the comparison, which content picks from a list of names.
 */
#include "game/flow/tasks/CheckFloatVariable.h"

#include "engine/flow/ParameterBinder.h"

void CheckFloatVariable::Bind(engine::flow::ParameterBinder& b) {
  b("valueA", valueA);
  b("valueB", valueB);
  b.Enum("checkType", checkType, {"Equal", "Greater", "Less", "GreaterOrEqual", "LessOrEqual"});
}
