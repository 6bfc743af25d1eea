#include "engine/flow/ConditionTask.h"

#include "engine/flow/FlowGraph.h"
#include "engine/time/Time.h"

namespace engine::flow {

bool ConditionTask::Check() {
  // Most checks find no report: the clock is read only when there is one.
  bool result = (trueFrame_ >= 0 && trueFrame_ == Time::frameCount()) || OnCheck();
  lastAnswer_ = inverted_ ? !result : result;
  return lastAnswer_;
}

void ConditionTask::Enable() {
  if (enabled_) return;
  enabled_ = true;
  trueFrame_ = -1;
  OnEnable();
}

void ConditionTask::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  trueFrame_ = -1;
  OnDisable();
}

void ConditionTask::ReportTrueThisFrame() {
  trueFrame_ = Time::frameCount();
  if (graph()) graph()->ConditionReported();
}

}  // namespace engine::flow
