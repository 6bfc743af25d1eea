#pragma once
// A task that answers true or false when the graph asks. While its node is
// active it is enabled (OnEnable / OnDisable), so it may listen to something and
// make itself true once: ReportTrueThisFrame() holds the answer true for the rest
// of the current frame and lets the graph re-check at once if it is not ticking.
#include <cstdint>

#include "engine/flow/Task.h"

namespace engine::flow {

class ConditionTask : public Task {
 public:
  bool Check();
  void Enable();
  void Disable();
  bool IsEnabled() const { return enabled_; }
  void SetInverted(bool inverted) { inverted_ = inverted; }
  // A transition that fired on this report has used it: the same event does not fire
  // another transition (an any-state one, say) later in the frame.
  void ConsumeReport() { trueFrame_ = -1; }
  bool inverted() const { return inverted_; }
  // What the last Check answered (inversion applied).
  bool LastAnswer() const { return lastAnswer_; }
  // The graph acted on a true answer of this condition: its transition was taken, or
  // its tree node succeeded. Conditions that use something up when they pass (a
  // once-a-day allowance) do it here, not when merely asked.
  void Passed() {
    if (lastAnswer_ && !inverted_) OnPassed();
  }

 protected:
  virtual bool OnCheck() = 0;
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnPassed() {}
  void ReportTrueThisFrame();

 private:
  int64_t trueFrame_ = -1;
  bool enabled_ = false;
  bool inverted_ = false;
  bool lastAnswer_ = false;
};

}  // namespace engine::flow
