/*
 * Gives tasks access to their graph's agent and blackboard, and to logging under their short name.
 */
#include "engine/flow/Task.h"

#include "engine/core/Log.h"
#include "engine/flow/FlowGraph.h"

namespace engine::flow {

std::string Task::ShortName() const {
  auto dot = taskName_.rfind('.');
  // "Orvn.ShowMainMenu" becomes "ShowMainMenu".
  return dot == std::string::npos ? taskName_ : taskName_.substr(dot + 1);
}

GameObject* Task::agent() const { return graph_ ? graph_->Agent() : nullptr; }

// Unlike agent(), this needs the task to belong to a graph already.
Blackboard& Task::blackboard() const { return graph_->blackboard(); }

void Task::LogLine(std::string_view message) const { Log::Debug(Log::Line(ShortName(), message)); }
void Task::LogWarning(std::string_view message) const { Log::Warning(Log::Line(ShortName(), message)); }

}  // namespace engine::flow
