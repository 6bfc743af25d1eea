/*
 * Counts checks in a graph variable and passes when the count reaches the current interval, then
 * restarts the count and steps to the next interval, staying on the last one.
 */
#include "game/flow/tasks/IntervalSuccess.h"

#include <algorithm>

#include "engine/flow/ParameterBinder.h"

void IntervalSuccess::Bind(engine::flow::ParameterBinder& b) {
  b("CurrentAttempt", CurrentAttempt);
  b("CurrentIntervalIndex", CurrentIntervalIndex);
  b("SuccessIntervals", SuccessIntervals);
}

bool IntervalSuccess::OnCheck() {
  const std::vector<int> intervals = SuccessIntervals.Get();
  // Has to come before the clamp: with no entries, last would be -1 and lie below the lower bound
  // 0, which std::clamp does not allow.
  if (intervals.empty()) {
    if (!warned_) LogWarning("no success intervals: it never passes");
    warned_ = true;
    return false;
  }
  int last = static_cast<int>(intervals.size()) - 1;
  // An index left out of range (edited content, a shorter list) counts as the nearest valid one.
  int index = std::clamp(CurrentIntervalIndex.Get(), 0, last);
  int attempt = CurrentAttempt.Get() + 1;
  // With intervals 1, 3, 5, check 1 passes and moves to index 1; checks 2 and 3 store counts 1 and
  // 2, and check 4 reaches 3 and passes.
  if (attempt == intervals[index]) {
    CurrentAttempt.Set(0);
    CurrentIntervalIndex.Set(std::min(index + 1, last));
    return true;
  }
  CurrentAttempt.Set(attempt);
  return false;
}
