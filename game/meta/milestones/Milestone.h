#pragma once
// A named distance along a run (a tier's best score, a personal best) shown while riding.
// A tier milestone takes its distance from the tier's best opponent (InitializeMilestones).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Object.h"
#include "game/core/BaseReference.h"
#include "game/core/Collection.h"
#include "game/meta/tournament/TournamentTierData.h"

namespace Orvn {

class Milestone final : public engine::DataAsset {
 public:
  BaseReference<bool> enabled{true};
  std::string milestoneName;
  BaseReference<int> distance{0};
  int32_t distanceToMilestone = 0;  // only in memory
  engine::Ref<Milestone> conditionalMilestone;
  engine::Ref<TournamentTierData> tierMilestone;

  // Enabled, and beyond its conditional milestone when it has one.
  bool Enabled() const;
  const std::string& Name() const { return milestoneName; }
  int Distance() const { return distance.Value(); }
  void Distance(int v) { distance.Value(v); }
  int32_t DistanceToMilestone() const { return distanceToMilestone; }
  void DistanceToMilestone(int32_t v) { distanceToMilestone = v; }
  TournamentTierData* Tier() const { return tierMilestone.Get(); }

  void Read(engine::FieldReader& r) override;
};

class MilestoneCollection final : public Collection<engine::Ref<Milestone>> {
 public:
  // Enabled milestones with a distance above 0, in collection order.
  std::vector<Milestone*> GetValidMilestones() const;
  // The valid ones by distance, nearest first; equal distances keep collection order.
  std::vector<Milestone*> SortedValidMilestones() const;
  void Read(engine::FieldReader& r) override { r.Optional("items", _list); }
};

}  // namespace Orvn
