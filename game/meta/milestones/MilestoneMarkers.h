#pragma once
// Stands a MilestoneMarker on the path of an endless run at each valid milestone's
// distance, once the path built ahead of the hero reaches it: the marker sits where the
// hero will be when its travelled distance (player units, world length x 0.2) reaches the
// milestone. A marker hangs under the newest segment then, so it goes with the segments
// removed behind the hero; every level load forgets the markers of the run before.
#include <set>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/spline/SplineTracker.h"
#include "game/core/BaseReference.h"
#include "game/level/LevelLoader.h"
#include "game/meta/milestones/MilestoneMarker.h"

namespace Orvn {

class MilestoneMarkers final : public engine::Component {
 public:
  static constexpr double kWorldUnitsPerDistance = 5.0;  // the inverse of 0.2

  engine::Ref<LevelLoader> loader;
  engine::Ref<MilestoneCollection> milestones;
  engine::Ref<engine::SplineTracker> heroTracker;
  BaseReference<int> currentDistance{0};
  // A marker: a MilestoneMarker with its cell (the loader's milestonePrefab when unset).
  engine::Prefab markerPrefab;

  // The markers of this run, in the order they were placed.
  std::vector<MilestoneMarker*> ActiveMarkers() const;
  // The arch the game stands at a milestone: posts, a bar and the card's words above it.
  static engine::Prefab DefaultMarker();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  std::string TypeName() const override { return "MilestoneMarkers"; }

 private:
  void Forget();
  std::vector<engine::Ref<MilestoneMarker>> active_;
  std::set<const Milestone*> placed_;
  int loadedListener_ = 0;
};

}  // namespace Orvn
