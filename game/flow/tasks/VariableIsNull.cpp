/*
 * Binds the one parameter whose null state the condition reports.
 */
#include "game/flow/tasks/VariableIsNull.h"

#include "engine/flow/ParameterBinder.h"

namespace Orvn {

void VariableIsNull::Bind(engine::flow::ParameterBinder& b) { b("Variable", Variable); }

}  // namespace Orvn
