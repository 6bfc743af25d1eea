/*
 * A different milestone is stored before the listeners are called, so a listener that reads
 * Value() already sees the new one.
 */
#include "game/meta/milestones/MilestoneVariable.h"

#include <algorithm>

namespace Orvn {

void MilestoneVariable::Value(Milestone* milestone) {
  if (value_.Get() == milestone) return;
  value_ = engine::Ref<Milestone>(milestone);
  const auto listeners = listeners_;  // a listener may remove itself
  for (const auto& [handle, listener] : listeners) listener(milestone);
}

// Handles count up from 1 and are not reused, which leaves 0 free to mean no listener.
int MilestoneVariable::AddListener(Listener listener) {
  listeners_.emplace_back(nextHandle_, std::move(listener));
  return nextHandle_++;
}

void MilestoneVariable::RemoveListener(int handle) {
  std::erase_if(listeners_, [handle](const auto& l) { return l.first == handle; });
}

}  // namespace Orvn
