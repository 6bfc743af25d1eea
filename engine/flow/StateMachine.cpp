/*
 * Runs one state at a time: Enter starts its actions and subgraph, UpdateState advances them each
 * tick, and CheckTransitions follows passing transitions through Switch, which pairs Exit with the
 * next Enter. Tasks run synchronously and may change the state or stop the machine from inside
 * these steps. The steps therefore compare entries_ with the value they began with and test
 * IsRunning, and give up when either shows that their state is no longer the active one.
 */
#include "engine/flow/StateMachine.h"

namespace engine::flow {

bool ConditionList::Check() const {
  // With no conditions this branch would answer false and the other true; Passes handles the empty
  // list before asking.
  if (any) {
    for (auto& c : conditions)
      if (c->Check()) return true;
    return false;
  }
  for (auto& c : conditions)
    if (!c->Check()) return false;
  return true;
}

void ConditionList::ConsumeReports() const {
  for (auto& c : conditions) c->ConsumeReport();
}

void ConditionList::NotifyPassed() const {
  // An "any" list stopped asking at its first true condition; those after it were not asked.
  for (auto& c : conditions)
    if (c->LastAnswer()) {
      c->Passed();
      if (any) return;
    }
}

void ConditionList::Enable() const {
  for (auto& c : conditions) c->Enable();
}
void ConditionList::Disable() const {
  for (auto& c : conditions) c->Disable();
}

std::string ConditionList::Label() const {
  std::string out;
  for (auto& c : conditions) {
    if (!out.empty()) out += any ? " or " : " and ";
    if (c->inverted()) out += '!';
    out += c->Label();
  }
  // Matches Passes, where a transition without conditions waits for the state to finish.
  return out.empty() ? "finished" : out;
}

State& StateMachine::AddState(std::string name) {
  // States are held by pointer, so a returned reference stays valid while more are added.
  states_.push_back(std::make_unique<State>());
  states_.back()->name = std::move(name);
  return *states_.back();
}

int StateMachine::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->name == name) return static_cast<int>(i);
  return -1;
}

State* StateMachine::FindState(std::string_view name) {
  int i = IndexOf(name);
  return i < 0 ? nullptr : states_[i].get();
}

bool StateMachine::ChangeState(std::string_view name) {
  int i = IndexOf(name);
  if (i < 0 || !IsRunning()) return false;
  Switch(i);
  // During a tick, OnTick checks the transitions itself after UpdateState.
  if (!IsTicking()) CheckTransitions();
  return true;
}

void StateMachine::OnStart() {
  // These stay enabled from start to stop, while a state's own conditions follow Enter and Exit.
  for (auto& t : anyState_) t.conditions.Enable();
  if (states_.empty()) {
    Finish(true);
    return;
  }
  Enter(start_, "");
  if (IsRunning()) CheckTransitions();
}

void StateMachine::OnStop() {
  std::string last = CurrentStateName();
  // Exit needs current_, so the index is cleared only afterwards.
  Exit();
  for (auto& t : anyState_) t.conditions.Disable();
  current_ = -1;
  NotifyStateChanged(last, "");
}

void StateMachine::OnTick() {
  if (current_ < 0) return;
  UpdateState();
  if (IsRunning()) CheckTransitions();
}

void StateMachine::Enter(int index, const std::string& from) {
  current_ = index;
  // If this entry is 5 and an enter task changes state, the nested Enter makes entries_ 6, and the
  // outer call returns without starting the old state's remaining work. Stopping does not raise
  // the counter, hence the extra IsRunning test.
  uint64_t entry = ++entries_;
  State& s = *states_[index];
  s.finished = false;
  s.sequenceIndex = 0;
  for (auto& t : s.transitions) t.conditions.Enable();
  NotifyStateChanged(from, s.name);
  if (s.enterInSequence) {
    // Each entry runs the sequence afresh; from here a task's end is this entry's.
    for (auto& a : s.enter) a->Reset();
    RunSequence(s);
  } else {
    for (auto& a : s.enter) {
      a->Reset();
      a->Execute();
      if (entry != entries_ || !IsRunning()) return;
    }
  }
  if (entry != entries_ || !IsRunning()) return;
  if (s.subgraph) {
    s.subgraph->Start();
    if (entry != entries_ || !IsRunning()) return;
  }
  UpdateFinished(s);
}

void StateMachine::RunSequence(State& s) {
  uint64_t entry = entries_;
  while (s.sequenceIndex < s.enter.size()) {
    ActionTask& a = *s.enter[s.sequenceIndex];
    // A task that ended between frames (a load's callback, a button) is done, not started again.
    if (a.Status() == TaskStatus::Resting || a.IsRunning()) a.Execute();
    // A task still running keeps its index, so the next tick resumes the sequence there.
    if (entry != entries_ || !IsRunning() || a.IsRunning()) return;
    ++s.sequenceIndex;
  }
}

// Leaves current_ as it is, so exit actions still see the old state as current; Enter or OnStop
// changes it.
void StateMachine::Exit() {
  if (current_ < 0) return;
  State& s = *states_[current_];
  for (auto& t : s.transitions) t.conditions.Disable();
  for (auto& a : s.enter) a->Stop();
  for (auto& a : s.update) a->Stop();
  if (s.subgraph) s.subgraph->Stop();
  // Exit actions get this one frame: whatever has not ended by then is stopped.
  for (auto& a : s.exit) {
    a->Reset();
    a->Execute();
    a->Stop();
  }
}

void StateMachine::Switch(int index) {
  // Copied first, because Enter overwrites current_ before it reports the change.
  std::string from = CurrentStateName();
  Exit();
  Enter(index, from);
}

void StateMachine::UpdateState() {
  uint64_t entry = entries_;
  State& s = *states_[current_];
  if (s.enterInSequence) {
    RunSequence(s);
  } else {
    for (auto& a : s.enter) {
      // Enter actions that have ended are not run again, unlike the update actions below.
      if (a->IsRunning()) a->Execute();
      if (entry != entries_ || !IsRunning()) return;
    }
  }
  if (entry != entries_ || !IsRunning()) return;
  for (auto& a : s.update) {
    a->Execute();
    if (entry != entries_ || !IsRunning()) return;
  }
  if (s.subgraph) {
    s.subgraph->Tick();
    if (entry != entries_ || !IsRunning()) return;
  }
  UpdateFinished(s);
}

void StateMachine::UpdateFinished(State& s) {
  // Three sequenced actions are done at index 3; with none, 0 >= 0 holds at once. Update actions
  // do not count towards finishing.
  bool actionsDone = s.enterInSequence ? s.sequenceIndex >= s.enter.size() : true;
  if (!s.enterInSequence)
    for (auto& a : s.enter) actionsDone &= !a->IsRunning();
  s.finished = actionsDone && (!s.subgraph || s.subgraph->IsFinished());
}

bool StateMachine::Passes(const Transition& t, const State& s) const {
  return t.conditions.empty() ? s.finished : t.conditions.Check();
}

const Transition* StateMachine::FindTransition() const {
  const State& s = *states_[current_];
  for (auto& t : anyState_)
    if (t.target != current_ && Passes(t, s)) return &t;
  for (auto& t : s.transitions)
    if (Passes(t, s)) return &t;
  return nullptr;
}

void StateMachine::CheckTransitions() {
  // Two states that always pass to each other switch 16 times here, then wait for the next check.
  for (int hop = 0; hop < kMaxTransitionsPerFrame && IsRunning() && current_ >= 0; ++hop) {
    // An event that would lead from any state to the one already active is used up here, so
    // it cannot pull the machine back once a later event has moved it on this same frame.
    for (auto& t : anyState_)
      if (t.target == current_ && !t.conditions.empty() && t.conditions.Check()) t.conditions.ConsumeReports();
    const Transition* t = FindTransition();
    if (!t) break;
    const int target = t->target;
    t->conditions.NotifyPassed();
    // Used up before the switch, so the report that took this transition is not left over for a
    // later hop.
    t->conditions.ConsumeReports();
    Switch(target);
  }
  if (IsRunning() && current_ >= 0) {
    State& s = *states_[current_];
    // Tested after the loop, so a final state whose transition passes is normally left instead of
    // ending the machine.
    if (s.final && s.finished) Finish(true);
  }
}

}  // namespace engine::flow
