/*
 * Update compares the travelled distance with the milestone's and calls Explode once it is
 * greater; the exploded flag then keeps Update quiet until OnEnable clears it.
 */
#include "game/meta/milestones/MilestoneMarker.h"

namespace Orvn {

void MilestoneMarker::SetData(Milestone* milestone) {
  milestone_ = milestone;
  if (MilestoneCell* cell = milestoneCell.Get()) cell->SetData(milestone);
}

void MilestoneMarker::Explode() {
  exploded = true;
  if (onExplode) onExplode.Invoke();
}

void MilestoneMarker::Update() {
  const Milestone* m = milestone_.Get();
  if (!m || exploded) return;
  if (currentDistance.Value() > m->Distance()) Explode();
}

}  // namespace Orvn
