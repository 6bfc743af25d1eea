/*
 * Runs the life cycle shared by all graphs and routes events through a tree of nested ones. Start,
 * Tick and Stop guard the virtual hooks with running_, and ticking_ marks when condition reports
 * can wait for checks already under way. Event listeners are kept on the root graph alone, while
 * state listeners stay with the graph they were added to.
 */
#include "engine/flow/FlowGraph.h"

namespace engine::flow {

namespace {
FlowGraph::StateListener& GlobalListener() {
  static FlowGraph::StateListener listener;
  return listener;
}
}  // namespace

FlowGraph::FlowGraph() : ownBlackboard_(std::make_unique<Blackboard>()), blackboard_(ownBlackboard_.get()) {}
FlowGraph::~FlowGraph() = default;

// Call this before anything keeps a reference to the graph's blackboard, because its own one is
// destroyed here. The parent's pointer is copied, so nest the parent first if it is nested itself.
void FlowGraph::NestIn(FlowGraph& parent) {
  parent_ = &parent;
  blackboard_ = &parent.blackboard();
  ownBlackboard_.reset();
}

FlowGraph& FlowGraph::Root() {
  FlowGraph* g = this;
  while (g->parent_) g = g->parent_;
  return *g;
}

GameObject* FlowGraph::Agent() const { return parent_ ? parent_->Agent() : agent_; }

void FlowGraph::Start() {
  if (running_) return;
  // Set before OnStart, so a Finish called while starting still reaches OnStop; Stop ignores a
  // graph that is not running.
  running_ = true;
  finished_ = false;
  succeeded_ = false;
  OnStart();
}

void FlowGraph::Stop() {
  if (!running_) return;
  running_ = false;
  OnStop();
}

void FlowGraph::Tick() {
  if (!running_) return;
  ticking_ = true;
  OnTick();
  ticking_ = false;
}

void FlowGraph::Finish(bool success) {
  finished_ = true;
  succeeded_ = success;
  // Stop leaves both result flags alone, so they stay readable until the next Start.
  Stop();
}

void FlowGraph::ConditionReported() {
  // Inside a tick (of this graph or one it is nested in) the tick's own checks will see it.
  for (FlowGraph* g = this; g; g = g->parent_)
    if (g->ticking_) return;
  if (running_) {
    // Marks the re-check as a tick, so a condition reporting during it returns above instead of
    // re-entering.
    ticking_ = true;
    OnConditionReported();
    ticking_ = false;
  }
}

void FlowGraph::SendEvent(std::string_view name) {
  if (parent_) {
    Root().SendEvent(name);
    return;
  }
  // A copy: a listener may remove itself (its state is left) while hearing the event.
  auto listeners = eventListeners_;
  // Each id is looked up again because an earlier listener may have removed a later one. Listeners
  // added during the event are not in the copy and do not hear it.
  for (auto& l : listeners) {
    bool stillThere = false;
    for (auto& e : eventListeners_) stillThere |= e.id == l.id;
    if (stillThere) l.fn(name);
  }
}

int FlowGraph::AddEventListener(EventListener listener) {
  if (parent_) return Root().AddEventListener(std::move(listener));
  eventListeners_.push_back({nextId_, std::move(listener)});
  return nextId_++;
}

void FlowGraph::RemoveEventListener(int id) {
  if (parent_) return Root().RemoveEventListener(id);
  std::erase_if(eventListeners_, [id](auto& e) { return e.id == id; });
}

int FlowGraph::AddStateListener(StateListener listener) {
  stateListeners_.push_back({nextId_, std::move(listener)});
  return nextId_++;
}

void FlowGraph::RemoveStateListener(int id) {
  std::erase_if(stateListeners_, [id](auto& e) { return e.id == id; });
}

FlowGraph::StateListener FlowGraph::SetGlobalStateListener(StateListener listener) {
  auto previous = std::move(GlobalListener());
  GlobalListener() = std::move(listener);
  return previous;
}

void FlowGraph::NotifyStateChanged(const std::string& from, const std::string& to) {
  for (size_t i = 0; i < stateListeners_.size(); ++i) stateListeners_[i].fn(*this, from, to);
  if (auto& g = GlobalListener()) g(*this, from, to);
}

}  // namespace engine::flow
