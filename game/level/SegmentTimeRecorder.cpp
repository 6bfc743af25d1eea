/*
 * Measures the game time between a segment's enter and exit events. OnEnable subscribes to the
 * tracker, OnSegmentEnter notes the segment and the time, and OnSegmentExit turns them into
 * seconds for the log, the collection and the callback. OnDisable unsubscribes and drops a timing
 * still under way.
 */
#include "game/level/SegmentTimeRecorder.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void SegmentTimeRecorder::OnSegmentEnter(engine::GameObject&, engine::LevelSegment& segment) {
  currentSegment = engine::Ref<engine::LevelSegment>(&segment);
  enterTime = engine::Time::timeAsDouble();
  // A waiting restart is cancelled, or the next FixedUpdate would overwrite the time just taken.
  startPending_ = false;
}

void SegmentTimeRecorder::FixedUpdate() {
  if (!startPending_) return;
  enterTime = engine::Time::timeAsDouble();
  startPending_ = false;
}

void SegmentTimeRecorder::OnSegmentExit(engine::GameObject&, engine::LevelSegment& segment) {
  if (currentSegment.Get() != &segment) return;
  const double seconds = engine::Time::timeAsDouble() - enterTime;
  const std::string& name = segment.gameObject().name();
  engine::Log::Debug(engine::Log::Line(TypeName(), fmt::format("{} Length Seconds = {}", name, seconds)));
  if (SegmentDataCollection* collection = segmentDataCollection.Get())
    collection->GetData(SegmentDataCollection::RecordedName(name)).SegmentLengthSeconds = static_cast<float>(seconds);
  // Cleared before the callback runs, so a repeated exit from the same segment is not timed twice.
  currentSegment = {};
  if (onSegmentTimed) onSegmentTimed(segment, seconds);
}

void SegmentTimeRecorder::OnEnable() {
  engine::SegmentProjector* projector = tracker.Get();
  if (!projector) return;
  // Kept apart from tracker, so OnDisable removes the listeners from the projector they were added
  // to even if tracker has been reassigned.
  listened_ = tracker;
  enterListener_ = projector->onSegmentEnter.Add(
      [this](engine::GameObject& hero, engine::LevelSegment& segment) { OnSegmentEnter(hero, segment); });
  exitListener_ = projector->onSegmentExit.Add(
      [this](engine::GameObject& hero, engine::LevelSegment& segment) { OnSegmentExit(hero, segment); });
  if (engine::LevelSegment* on = projector->currentSegment()) {
    OnSegmentEnter(gameObject(), *on);
    // Must follow OnSegmentEnter, which resets this flag.
    startPending_ = true;
  }
}

void SegmentTimeRecorder::OnDisable() {
  if (engine::SegmentProjector* projector = listened_.Get()) {
    projector->onSegmentEnter.Remove(enterListener_);
    projector->onSegmentExit.Remove(exitListener_);
  }
  listened_ = {};
  currentSegment = {};
  startPending_ = false;
}
