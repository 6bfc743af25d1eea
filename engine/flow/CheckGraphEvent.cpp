/*
 * Turns a named graph event into a condition answer: while enabled it listens on the graph, and an
 * event whose name matches makes the condition true for that frame.
 */
#include "engine/flow/CheckGraphEvent.h"

#include "engine/flow/FlowGraph.h"
#include "engine/flow/ParameterBinder.h"

namespace engine::flow {

void CheckGraphEvent::Bind(ParameterBinder& b) { b("eventName", eventName); }

std::string CheckGraphEvent::Label() const { return "Event [" + eventName.ToString() + "]"; }

void CheckGraphEvent::OnEnable() {
  listener_ = graph()->AddEventListener([this](std::string_view name) {
    if (name == eventName.Get()) ReportTrueThisFrame();
  });
}

void CheckGraphEvent::OnDisable() {
  // Listener ids start at 1, so 0 means not listening.
  if (listener_) graph()->RemoveEventListener(listener_);
  listener_ = 0;
}

}  // namespace engine::flow
