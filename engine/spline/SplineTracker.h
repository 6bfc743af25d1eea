#pragma once
// Keeps its object on a path: every physics step it projects the object's
// position onto the path and, when asked, puts the object at the projected
// point (plus `offset`, in the path's frame) and turns it to the path's
// rotation there. Position and rotation are switched separately.
//
// Projection prefers the stretch near the last result, so an object riding a
// loop or a hairpin is not pulled onto a neighbouring part of the path. The
// whole path wins when the object left that stretch (its nearest point there
// is an edge of the stretch) or is clearly nearer elsewhere (`switchMargin`).
//
// Percent is the projected percent; beyond the path's ends it continues along
// the end directions (below 0, above 1), so a body that flew past the end
// reads above 1. ClampedPercent is that percent held to 0..1.
#include "engine/spline/ListenerList.h"
#include "engine/spline/SplinePath.h"

namespace engine {

class SplineTracker : public Component {
 public:
  SplineTracker() = default;

  SplinePath* path() const { return path_.Get(); }
  // Attaches to a path (none detaches) and projects at once.
  void SetPath(SplinePath* path);

  bool applyPosition() const { return applyPosition_; }
  bool applyRotation() const { return applyRotation_; }
  void SetApplyPosition(bool apply) { applyPosition_ = apply; }
  void SetApplyRotation(bool apply) { applyRotation_ = apply; }

  // Added to the projected point in the path's frame (x right, y up, z forward) when applying.
  Vector3 offset{0.0f};
  // Half width, in world units, of the stretch around the last result searched first.
  double searchDistance = 5.0;
  // How much nearer (world units) a point elsewhere on the path must be to win over that stretch.
  double switchMargin = 0.5;

  double percent() const { return percent_; }
  double clampedPercent() const { return result_.percent; }
  // The projected point of the last update (its percent is the clamped one).
  const SplineSample& result() const { return result_; }
  // Where the object was, relative to the projected point, in the path's frame (x right, y up,
  // z forward), before anything was applied.
  const Vector3& offsetFromPath() const { return offsetFromPath_; }
  bool endReached() const { return endReached_; }

  // Raised once each time the clamped percent reaches 1; the end is armed again once the
  // object is back before it.
  ListenerList<> onEndReached;

  // Projects now and applies what is switched on.
  void UpdateTracking();
  // Puts the object at a percent of the path (applying what is switched on) and tracks from there.
  void SetPercent(double percent);

  void FixedUpdate() override { UpdateTracking(); }

 private:
  SplineSample ProjectPosition(const Vector3& position) const;
  // Puts the object at the result (turned `rotation`, the result's) as switched on.
  void Apply(const Quaternion& rotation);
  void CheckEnd();

  Ref<SplinePath> path_;
  bool applyPosition_ = true;
  bool applyRotation_ = true;
  bool hasResult_ = false;
  bool endReached_ = false;
  double percent_ = 0.0;
  SplineSample result_;
  Vector3 offsetFromPath_{0.0f};
};

}  // namespace engine
