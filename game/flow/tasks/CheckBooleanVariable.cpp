/*
 * Binds the two compared values under the names content uses.
 */
#include "game/flow/tasks/CheckBooleanVariable.h"

#include "engine/flow/ParameterBinder.h"

void CheckBooleanVariable::Bind(engine::flow::ParameterBinder& b) {
  b("valueA", valueA);
  b("valueB", valueB);
}
