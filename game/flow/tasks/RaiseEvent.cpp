/*
 * Raises the bound event, then ends in the same call.
 */
#include "game/flow/tasks/RaiseEvent.h"

#include "engine/flow/ParameterBinder.h"

void RaiseEvent::Bind(engine::flow::ParameterBinder& b) { b("Event", Event); }

void RaiseEvent::OnExecute() {
  Event.Raise();
  EndAction(true);
}
