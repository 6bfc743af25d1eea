#pragma once
// A milestone standing on the path at its distance: it shows the milestone's card and
// explodes, once per enable, when the hero's travelled distance goes beyond it (reaching
// it exactly is not yet beyond).
#include "engine/core/BoundCallbacks.h"
#include "engine/spline/SplineTracker.h"
#include "game/core/BaseReference.h"
#include "game/meta/milestones/MilestoneCell.h"

namespace Orvn {

class MilestoneMarker final : public engine::Component {
 public:
  BaseReference<int> currentDistance{0};
  engine::Ref<MilestoneCell> milestoneCell;
  engine::Ref<engine::SplineTracker> splineTracer;
  engine::BoundCallbacks<> onExplode;
  bool exploded = false;

  engine::SplineTracker* SplineTracer() const { return splineTracer.Get(); }
  Milestone* GetMilestone() const { return milestone_.Get(); }
  void SetData(Milestone* milestone);
  void Explode();

  void OnEnable() override { exploded = false; }
  void Update() override;
  std::string TypeName() const override { return "MilestoneMarker"; }

 private:
  engine::Ref<Milestone> milestone_;
};

}  // namespace Orvn
