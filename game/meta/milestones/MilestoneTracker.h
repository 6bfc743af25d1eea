#pragma once
// Keeps the next milestone of a run and its remaining distance. Milestones are announced
// at least `delay` seconds apart, so two passed in quick succession are both seen.
#include <deque>

#include "game/meta/milestones/MilestoneVariable.h"

namespace Orvn {

class MilestoneTracker {
 public:
  // Queues the valid milestones beyond `travelled`, nearest first, and makes the first
  // the next one. False when there is none.
  bool Start(const MilestoneCollection& milestones, int travelled, MilestoneVariable& next, float delay);
  // One frame; false once no milestone is left.
  bool Step(float deltaTime, int travelled);

 private:
  std::deque<Milestone*> queue_;
  MilestoneVariable* next_ = nullptr;
  float delay_ = 1.0f;
  float elapsed_ = 0.0f;
};

}  // namespace Orvn
