#pragma once
// A state machine of tasks.
//
// Entering a state enables the conditions of its transitions, then starts its
// enter actions (all at once, or one after another) and its nested graph. Every
// frame the running enter actions go on, the update actions run again, and the
// nested graph ticks; then the transitions are checked in order ("any state"
// ones first) and the first that passes is taken. A transition without
// conditions passes once the state has finished: its enter actions ended and its
// nested graph finished. Leaving stops what still runs and runs the exit actions
// once. A state marked final finishes the machine when it has finished.
// Several transitions may follow each other in one frame (a state entered may
// pass at once), at most kMaxTransitionsPerFrame, so a cycle cannot hang a frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/ActionTask.h"
#include "engine/flow/ConditionTask.h"
#include "engine/flow/FlowGraph.h"

namespace engine::flow {

// Conditions that pass together: all of them, or any one of them.
struct ConditionList {
  std::vector<std::unique_ptr<ConditionTask>> conditions;
  bool any = false;

  bool empty() const { return conditions.empty(); }
  bool Check() const;
  void ConsumeReports() const;
  // The transition was taken: tells each condition whose true answer took it.
  void NotifyPassed() const;
  void Enable() const;
  void Disable() const;
  std::string Label() const;
};

struct Transition {
  int target = -1;
  ConditionList conditions;
};

struct State {
  std::string name;
  std::vector<std::unique_ptr<ActionTask>> enter;
  bool enterInSequence = false;
  std::vector<std::unique_ptr<ActionTask>> update;
  std::vector<std::unique_ptr<ActionTask>> exit;
  std::unique_ptr<FlowGraph> subgraph;
  bool final = false;
  std::vector<Transition> transitions;

  // While active:
  size_t sequenceIndex = 0;
  bool finished = false;
};

class StateMachine final : public FlowGraph {
 public:
  static constexpr int kMaxTransitionsPerFrame = 16;

  State& AddState(std::string name);
  State* FindState(std::string_view name);
  int IndexOf(std::string_view name) const;
  const std::vector<std::unique_ptr<State>>& states() const { return states_; }
  void SetStartState(int index) { start_ = index; }
  int StartState() const { return start_; }
  std::vector<Transition>& anyState() { return anyState_; }

  const State* CurrentState() const { return current_ >= 0 ? states_[current_].get() : nullptr; }
  std::string CurrentStateName() const override { return current_ >= 0 ? states_[current_]->name : ""; }
  // Leaves the current state for `name` at once (debug tools, code-driven flows).
  bool ChangeState(std::string_view name);

 protected:
  void OnStart() override;
  void OnStop() override;
  void OnTick() override;
  void OnConditionReported() override { CheckTransitions(); }

 private:
  void Enter(int index, const std::string& from);
  void Exit();
  void Switch(int index);
  void UpdateState();
  void RunSequence(State& s);
  void UpdateFinished(State& s);
  const Transition* FindTransition() const;
  bool Passes(const Transition& t, const State& s) const;
  void CheckTransitions();

  std::vector<std::unique_ptr<State>> states_;
  std::vector<Transition> anyState_;
  int start_ = 0;
  int current_ = -1;
  uint64_t entries_ = 0;  // counts state entries, so a step can tell that a task changed state
};

}  // namespace engine::flow
