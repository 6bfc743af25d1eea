#pragma once
// A generated segment of a kit level: where it sits along the level, which
// template and kit level it came from, and its own path. A template may carry
// this component (or a class derived from it); the kit adds one to the root of
// a segment whose template has none.
//
// The segment's entrance and exit are the start and end of its path, or its
// custom entrance and exit markers when set. The kit attaches each segment's
// entrance to the previous segment's exit, in position and rotation.
#include "engine/scene/Prefab.h"
#include "engine/spline/SplinePath.h"

namespace engine {

class LevelGenerator;

struct SegmentPose {
  Vector3 position{0.0f};
  Quaternion rotation{1, 0, 0, 0};
};

class LevelSegment : public Component {
 public:
  // Running index along the level, from 0 (never reused while the level lives).
  int index() const { return index_; }
  // The kit level it belongs to, counted as the generator counts its current level.
  int levelIndex() const { return levelIndex_; }
  // Position of its sequence in the kit level.
  int sequenceIndex() const { return sequenceIndex_; }
  const Prefab* prefab() const { return prefab_; }
  LevelGenerator* generator() const { return generator_.Get(); }

  // The segment's path: the one set, else the first in its tree. The projector asks every
  // frame, so the kept one is read inline.
  SplinePath* path() const {
    if (SplinePath* p = path_.Get()) return p;
    return FindPath();
  }
  void SetPath(SplinePath* path) { path_ = path; }

  Ref<Transform> customEntrance;
  Ref<Transform> customExit;

  // Its own path at a percent, in world space (the segment's pose when it has no path).
  SplineSample Evaluate(double percent) const;
  // Exactly Evaluate(1), read without building the path's table where the path allows (asked
  // as the next segment is attached: the table waits until something rides the path).
  SplineSample EvaluateEnd() const;
  SegmentPose Entrance() const;
  SegmentPose Exit() const;
  double length() const;

 private:
  friend class LevelGenerator;
  SplinePath* FindPath() const;
  int index_ = -1;
  int levelIndex_ = -1;
  int sequenceIndex_ = -1;
  const Prefab* prefab_ = nullptr;
  Ref<LevelGenerator> generator_;
  mutable Ref<SplinePath> path_;
};

}  // namespace engine
