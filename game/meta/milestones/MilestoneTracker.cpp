/*
 * Start puts the nearest milestone ahead into the shared variable and queues the rest; Step writes
 * its remaining distance and, once it is reached, moves the following one from the queue into the
 * variable.
 */
#include "game/meta/milestones/MilestoneTracker.h"

#include <algorithm>

namespace Orvn {

bool MilestoneTracker::Start(const MilestoneCollection& milestones, int travelled, MilestoneVariable& next,
                             float delay) {
  next_ = &next;
  delay_ = delay;
  elapsed_ = 0.0f;
  queue_.clear();
  for (Milestone* m : milestones.SortedValidMilestones()) {
    if (m->Distance() > travelled) queue_.push_back(m);
  }
  next.Value(queue_.empty() ? nullptr : queue_.front());
  if (!queue_.empty()) queue_.pop_front();
  return next.Value() != nullptr;
}

bool MilestoneTracker::Step(float deltaTime, int travelled) {
  if (!next_) return false;
  elapsed_ += deltaTime;
  Milestone* current = next_->Value();
  if (current && travelled >= current->Distance()) {
    // elapsed_ counts from Start or the last change. With a delay of 1 second, a milestone reached
    // after 0.3 seconds stays the next one for about 0.7 more.
    if (elapsed_ < delay_) return true;
    current->DistanceToMilestone(0);
    Milestone* following = queue_.empty() ? nullptr : queue_.front();
    if (!queue_.empty()) queue_.pop_front();
    next_->Value(following);
    elapsed_ = 0.0f;
    current = following;
  }
  if (!current) return false;
  current->DistanceToMilestone(std::max(0, current->Distance() - travelled));
  return true;
}

}  // namespace Orvn
