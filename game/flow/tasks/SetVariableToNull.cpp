/*
 * Asks the bound variable to drop its value, then ends.
 */
#include "game/flow/tasks/SetVariableToNull.h"

#include "engine/flow/ParameterBinder.h"

namespace Orvn {

void SetVariableToNull::Bind(engine::flow::ParameterBinder& b) { b("Variable", Variable); }

void SetVariableToNull::OnExecute() {
  // An unbound parameter is passed over silently; the warning comes only when a bound variable
  // refuses.
  if (Variable.IsBound() && !Variable.SetNull())
    LogWarning(Variable.ToString() + " cannot hold nothing; its value is kept");
  EndAction(true);
}

}  // namespace Orvn
