#pragma once
// A graph that runs tasks: the common part of state machines and behaviour trees.
//
// A graph is started, ticked once per frame and stopped by its owner (or by the
// state of a parent graph it is nested in). It owns its blackboard unless it is
// nested, in which case it uses its parent's. Named graph events (SendEvent)
// reach the whole tree of nested graphs. Every change of state is reported to
// the graph's listeners and to the one process-wide listener, so tools can
// print the flow of a run.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Blackboard.h"

namespace engine {
class GameObject;
}

namespace engine::flow {

class FlowGraph {
 public:
  // (graph, previous state, new state); "" stands for "not running".
  using StateListener = std::function<void(const FlowGraph&, const std::string&, const std::string&)>;
  using EventListener = std::function<void(std::string_view)>;

  FlowGraph();
  virtual ~FlowGraph();
  FlowGraph(const FlowGraph&) = delete;
  FlowGraph& operator=(const FlowGraph&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The content file it came from, for messages.
  const std::string& Source() const { return source_; }
  void SetSource(std::string source) { source_ = std::move(source); }

  Blackboard& blackboard() const { return *blackboard_; }
  // Nested graphs share their parent's blackboard, agent and events.
  void NestIn(FlowGraph& parent);
  FlowGraph* parent() const { return parent_; }
  FlowGraph& Root();

  GameObject* Agent() const;
  void SetAgent(GameObject* agent) { agent_ = agent; }

  void Start();
  void Stop();
  void Tick();
  bool IsRunning() const { return running_; }
  // Ended by itself (a final state reached, a tree returned) since it was started.
  bool IsFinished() const { return finished_; }
  bool Succeeded() const { return succeeded_; }
  bool IsTicking() const { return ticking_; }
  // What the graph is doing now, as state listeners see it.
  virtual std::string CurrentStateName() const = 0;

  // Sends a named event to this graph's whole tree.
  void SendEvent(std::string_view name);
  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);

  int AddStateListener(StateListener listener);
  void RemoveStateListener(int id);
  // Hears every graph's state changes (empty to clear); returns the previous one.
  static StateListener SetGlobalStateListener(StateListener listener);

  // A condition of this graph made itself true outside a tick: re-check now.
  void ConditionReported();

 protected:
  virtual void OnStart() = 0;
  virtual void OnStop() = 0;
  virtual void OnTick() = 0;
  virtual void OnConditionReported() {}
  // Called by the graph itself when it is done; stops it.
  void Finish(bool success);
  void NotifyStateChanged(const std::string& from, const std::string& to);

 private:
  template <typename L>
  struct Entry {
    int id;
    L fn;
  };
  std::string name_ = "Graph";
  std::string source_;
  std::unique_ptr<Blackboard> ownBlackboard_;
  Blackboard* blackboard_;
  FlowGraph* parent_ = nullptr;
  GameObject* agent_ = nullptr;
  bool running_ = false;
  bool finished_ = false;
  bool succeeded_ = false;
  bool ticking_ = false;
  int nextId_ = 1;
  std::vector<Entry<StateListener>> stateListeners_;
  std::vector<Entry<EventListener>> eventListeners_;
};

}  // namespace engine::flow
