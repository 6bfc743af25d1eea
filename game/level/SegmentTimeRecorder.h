#pragma once
// Times the hero on each segment: remembers the segment entered and the game time, and on
// leaving that same segment stores the seconds it took in the segment data collection
// (replacing an earlier value of that name). Listens to the hero tracker while enabled.
//
// Enabled while the hero is already on a segment (a tool that starts timing with the run),
// it takes that segment as entered at the next physics step, so the first stretch is timed
// from the start on the same clock as the leave (the physics steps' own time, which a
// restarted physics phase sets apart from the frames' time).
#include <functional>

#include "engine/levelgen/SegmentProjector.h"
#include "engine/scene/Component.h"
#include "game/level/SegmentDataCollection.h"

class SegmentTimeRecorder : public engine::Component {
 public:
  engine::Ref<SegmentDataCollection> segmentDataCollection;
  // The hero's tracker: its segment enter and exit events.
  engine::Ref<engine::SegmentProjector> tracker;
  double enterTime = 0.0;
  engine::Ref<engine::LevelSegment> currentSegment;

  // Called with every segment timed and its seconds (for tools that keep every ride, not only
  // the last one of each name).
  std::function<void(const engine::LevelSegment&, double seconds)> onSegmentTimed;

  void OnSegmentEnter(engine::GameObject& hero, engine::LevelSegment& segment);
  void OnSegmentExit(engine::GameObject& hero, engine::LevelSegment& segment);

  void FixedUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "SegmentTimeRecorder"; }

 private:
  engine::Ref<engine::SegmentProjector> listened_;
  int enterListener_ = 0;
  int exitListener_ = 0;
  bool startPending_ = false;
};
