/*
 * Loads milestones and picks those worth showing, optionally sorted by distance. The returned
 * lists hold plain pointers to the referenced milestones.
 */
#include "game/meta/milestones/Milestone.h"

#include <algorithm>

namespace Orvn {

bool Milestone::Enabled() const {
  if (!enabled.Value()) return false;
  const Milestone* condition = conditionalMilestone.Get();
  // The comparison is strict: at 500 against a condition at 500 this one is off, at 501 it is on.
  // Only the condition's distance counts, not whether it is enabled.
  return !condition || condition->Distance() < Distance();
}

void Milestone::Read(engine::FieldReader& r) {
  r.Optional("enabled", enabled);
  r.Required("milestoneName", milestoneName);
  r.Optional("distance", distance);
  r.Optional("conditionalMilestone", conditionalMilestone);
  r.Optional("tierMilestone", tierMilestone);
  // A milestone conditional on itself would need a distance below its own and could never be
  // enabled.
  if (conditionalMilestone.Get() == this) r.Fail("conditionalMilestone", "another milestone, found this one");
}

std::vector<Milestone*> MilestoneCollection::GetValidMilestones() const {
  std::vector<Milestone*> out;
  for (const engine::Ref<Milestone>& m : _list) {
    if (Milestone* milestone = m.Get(); milestone && milestone->Enabled() && milestone->Distance() > 0) {
      out.push_back(milestone);
    }
  }
  return out;
}

std::vector<Milestone*> MilestoneCollection::SortedValidMilestones() const {
  std::vector<Milestone*> out = GetValidMilestones();
  std::stable_sort(out.begin(), out.end(), [](const Milestone* a, const Milestone* b) { return a->Distance() < b->Distance(); });
  return out;
}

}  // namespace Orvn
