#pragma once
// Joins the paths of live segments, in order, into one path: every control point of
// each segment in world space (the end of one segment and the start of the next are
// both kept), sampled at precision 0.98 and rebuilt at once.
#include "engine/spline/SplinePath.h"
#include "engine/spline/SplineTracker.h"
#include "game/level/LevelSegmentCoreCollection.h"

class SplineMerge : public engine::Component {
 public:
  engine::Ref<engine::SplinePath> result;
  engine::Ref<engine::SplineTracker> projector;
  engine::Ref<LevelSegmentCoreCollection> levelSegmentCollection;

  void MergeSplineCollection();

  // The join itself; segments already being destroyed are left out.
  static void Join(const LevelSegmentCoreCollection* segments, engine::SplinePath& into);
};
