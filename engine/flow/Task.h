#pragma once
// What action and condition tasks share: the name they were registered under,
// their parameters (declared in Bind), their label, and the graph they run in.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::flow {

class Blackboard;
class FlowGraph;
class ParameterBinder;

class Task {
 public:
  Task() = default;
  virtual ~Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  // Declares the task's parameters; called once when the graph is loaded.
  virtual void Bind(ParameterBinder& binder) {}
  // The text logs and debug views show for this task (its name and main parameters).
  virtual std::string Label() const { return ShortName(); }

  // The registered name, with its namespace ("Orvn.ShowMainMenu").
  const std::string& TaskName() const { return taskName_; }
  // The name without its namespace ("ShowMainMenu").
  std::string ShortName() const;

  FlowGraph* graph() const { return graph_; }
  // The object whose graph owner runs this task; none for a graph run on its own.
  GameObject* agent() const;
  Blackboard& blackboard() const;

  void Attach(FlowGraph& graph, std::string taskName) {
    graph_ = &graph;
    taskName_ = std::move(taskName);
  }

 protected:
  // "[ShortName] - message" to the debug log.
  void LogLine(std::string_view message) const;
  void LogWarning(std::string_view message) const;

 private:
  FlowGraph* graph_ = nullptr;
  std::string taskName_;
};

}  // namespace engine::flow
