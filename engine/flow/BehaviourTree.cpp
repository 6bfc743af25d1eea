/*
 * Passes a tick from the tree through the root down to the leaves and hands a status back up, with
 * Running meaning that the work goes on next frame. Nodes compare status_ with Running to tell a
 * fresh start from a continuation, and sequences and selectors keep their place in index_ between
 * ticks. Reset travels the same way down and stops the actions still running. BehaviourTree wraps
 * this in the graph's start, tick and stop, and reports each change of state name.
 */
#include "engine/flow/BehaviourTree.h"

#include "engine/time/Time.h"

namespace engine::flow {

namespace {
bool Ended(TaskStatus s) { return s == TaskStatus::Success || s == TaskStatus::Failure; }
}  // namespace

TaskStatus BTNode::Tick() {
  // During OnTick status_ still holds the previous tick's result, which the nodes rely on to
  // detect a new run.
  status_ = OnTick();
  return status_;
}

void BTNode::Reset() { status_ = TaskStatus::Resting; }

void BTComposite::Reset() {
  for (auto& c : children) c->Reset();
  index_ = 0;
  BTNode::Reset();
}

void BTComposite::CollectConditions(std::vector<ConditionTask*>& out) {
  for (auto& c : children) c->CollectConditions(out);
}

TaskStatus BTSequence::OnTick() {
  if (status_ != TaskStatus::Running) index_ = 0;
  while (index_ < children.size()) {
    TaskStatus s = children[index_]->Tick();
    if (s == TaskStatus::Running) return s;
    // An ended child is rested at once, so a later round finds it fresh; its result lives on in s.
    children[index_]->Reset();
    if (s == TaskStatus::Failure) {
      index_ = 0;
      return s;
    }
    ++index_;
  }
  index_ = 0;
  return TaskStatus::Success;
}

TaskStatus BTSelector::OnTick() {
  if (status_ != TaskStatus::Running) index_ = 0;
  while (index_ < children.size()) {
    TaskStatus s = children[index_]->Tick();
    if (s == TaskStatus::Running) return s;
    children[index_]->Reset();
    if (s == TaskStatus::Success) {
      index_ = 0;
      return s;
    }
    ++index_;
  }
  index_ = 0;
  return TaskStatus::Failure;
}

TaskStatus BTParallel::OnTick() {
  if (status_ != TaskStatus::Running)
    for (auto& c : children) c->Reset();
  int successes = 0, failures = 0;
  TaskStatus decided = TaskStatus::Running;
  for (auto& c : children) {
    TaskStatus s = c->Status();
    // A child that ended earlier keeps its status and is counted, not run again, until the whole
    // node is decided.
    if (!Ended(s)) s = c->Tick();
    if (s == TaskStatus::Success) ++successes;
    if (s == TaskStatus::Failure) ++failures;
    if (Ended(s) && decided == TaskStatus::Running) {
      if (policy == ParallelPolicy::FirstResult) decided = s;
      if (policy == ParallelPolicy::FirstFailure && s == TaskStatus::Failure) decided = s;
      if (policy == ParallelPolicy::FirstSuccess && s == TaskStatus::Success) decided = s;
    }
    if (decided != TaskStatus::Running) break;
  }
  int n = static_cast<int>(children.size());
  // With no children, FirstFailure and FirstResult give Success while FirstSuccess gives Failure,
  // because zero equals n.
  if (decided == TaskStatus::Running) {
    if (policy == ParallelPolicy::FirstFailure && successes == n) decided = TaskStatus::Success;
    if (policy == ParallelPolicy::FirstSuccess && failures == n) decided = TaskStatus::Failure;
    if (policy == ParallelPolicy::FirstResult && n == 0) decided = TaskStatus::Success;
  }
  if (decided != TaskStatus::Running)
    for (auto& c : children) c->Reset();
  return decided;
}

void BTDecorator::Reset() {
  if (child) child->Reset();
  BTNode::Reset();
}

void BTDecorator::CollectConditions(std::vector<ConditionTask*>& out) {
  if (child) child->CollectConditions(out);
}

TaskStatus BTInverter::OnTick() {
  TaskStatus s = child->Tick();
  if (s == TaskStatus::Success) return TaskStatus::Failure;
  if (s == TaskStatus::Failure) return TaskStatus::Success;
  return s;
}

void BTRepeat::Reset() {
  done_ = 0;
  BTDecorator::Reset();
}

TaskStatus BTRepeat::OnTick() {
  if (status_ != TaskStatus::Running) done_ = 0;
  if (mode == RepeatMode::Times && times.Get() <= 0) return TaskStatus::Success;
  TaskStatus s = child->Tick();
  if (s == TaskStatus::Running) return s;
  child->Reset();
  if (mode == RepeatMode::UntilSuccess && s == TaskStatus::Success) return s;
  if (mode == RepeatMode::UntilFailure && s == TaskStatus::Failure) return s;
  // With times at 3, done_ goes 1, 2, 3 and the third round's own result is returned, even a
  // failure.
  if (mode == RepeatMode::Times && ++done_ >= times.Get()) return s;
  return TaskStatus::Running;  // the next round starts next frame
}

void BTWait::Reset() {
  elapsed_ = 0.0f;
  BTNode::Reset();
}

TaskStatus BTWait::OnTick() {
  // The entering tick counts no time: waiting 0.5 at 0.25 per frame succeeds on the third tick,
  // and 0 succeeds at once.
  if (status_ != TaskStatus::Running) elapsed_ = 0.0f;
  else elapsed_ += Time::deltaTime();
  return elapsed_ >= seconds.Get() ? TaskStatus::Success : TaskStatus::Running;
}

void BTAction::Reset() {
  task->Reset();
  BTNode::Reset();
}

TaskStatus BTAction::OnTick() {
  if (status_ != TaskStatus::Running) task->Reset();
  // An action that ended between ticks (a callback, a routine) reports that end; executing
  // it again would start it over.
  else if (task->Status() != TaskStatus::Running) return task->Status();
  return task->Execute();
}

TaskStatus BTCondition::OnTick() {
  if (!task->Check()) return TaskStatus::Failure;
  task->Passed();
  return TaskStatus::Success;
}

void BehaviourTree::SetRoot(std::unique_ptr<BTNode> root) {
  root_ = std::move(root);
  // These raw pointers lead into the tree just replaced, so they are dropped before collecting
  // from the new one.
  conditions_.clear();
  if (root_) root_->CollectConditions(conditions_);
}

void BehaviourTree::SetState(std::string state) {
  if (state == state_) return;
  std::string from = std::move(state_);
  state_ = std::move(state);
  NotifyStateChanged(from, state_);
}

void BehaviourTree::OnStart() {
  for (auto* c : conditions_) c->Enable();
  if (root_) root_->Reset();
  restart_ = false;
  SetState("Running");
}

void BehaviourTree::OnStop() {
  if (root_) root_->Reset();
  for (auto* c : conditions_) c->Disable();
  SetState("");
}

void BehaviourTree::OnTick() {
  if (!root_) {
    Finish(true);
    return;
  }
  if (restart_) {
    restart_ = false;
    root_->Reset();
    SetState("Running");
  }
  TaskStatus s = root_->Tick();
  // The graph may have been stopped during the tick, and then the state and Finish must be left
  // alone.
  if (!IsRunning() || s == TaskStatus::Running) return;
  SetState(s == TaskStatus::Success ? "Success" : "Failure");
  // The reset waits for the next tick, so the state reads Success or Failure until then.
  if (repeat) restart_ = true;
  else Finish(s == TaskStatus::Success);
}

}  // namespace engine::flow
