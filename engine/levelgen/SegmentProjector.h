#pragma once
// Knows which generated segment an object (the hero) is on: every physics step
// it projects the object onto the paths of the segments around the last one it
// was on (or of every live segment when it has none or has left them), takes
// the nearest, and raises exit and enter events when that changes. At a
// junction, where two paths meet, the later segment is the one entered.
//
// The generator's entered-segment index and its level-entered event follow
// the projector the generator is given (a projector with no generator of its
// own uses the current one, and offers itself to it when it has none).
#include <limits>

#include "engine/levelgen/LevelSegment.h"
#include "engine/spline/ListenerList.h"

namespace engine {

class SegmentProjector : public Component {
 public:
  // The tracked object; its own transform when unset.
  Ref<Transform> target;
  // Farther than this from every segment path, the object is on no segment.
  double maxDistance = std::numeric_limits<double>::infinity();

  LevelGenerator* generator() const;
  void SetGenerator(LevelGenerator* generator);

  // The segment the object is on now, or none.
  LevelSegment* currentSegment() const;
  // The last segment the object was projected onto (kept while it is on none).
  LevelSegment* lastSegment() const;
  int currentSegmentIndex() const;
  // Percent of the object along the current segment's path.
  double segmentPercent() const { return segmentPercent_; }
  // Percent of the object along all live segments, by length (0 when on none).
  double percent() const;

  // Arguments: the tracked object and the segment.
  ListenerList<GameObject&, LevelSegment&> onSegmentEnter;
  ListenerList<GameObject&, LevelSegment&> onSegmentExit;

  void UpdateProjection();
  // Forgets the current segment without events (the generator cleared its level).
  void ResetSegment();

  void FixedUpdate() override { UpdateProjection(); }

 private:
  Transform& Tracked() const;
  Ref<LevelGenerator> generator_;
  Ref<LevelSegment> current_;
  Ref<LevelSegment> last_;
  double segmentPercent_ = 0.0;
};

}  // namespace engine
