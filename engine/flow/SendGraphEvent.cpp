/*
 * Reads the name when executed, so a bound variable's current value is sent, then ends with
 * success.
 */
#include "engine/flow/SendGraphEvent.h"

#include "engine/flow/FlowGraph.h"
#include "engine/flow/ParameterBinder.h"

namespace engine::flow {

void SendGraphEvent::Bind(ParameterBinder& b) { b("eventName", eventName); }

void SendGraphEvent::OnExecute() {
  graph()->SendEvent(eventName.Get());
  EndAction(true);
}

}  // namespace engine::flow
