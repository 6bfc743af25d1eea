/*
 * Answers where a segment starts, ends and runs by asking its path, falling back to the segment's
 * own transform when there is none; custom markers, when set, win over both.
 */
#include "engine/levelgen/LevelSegment.h"

#include "engine/levelgen/LevelGenerator.h"
#include "engine/scene/GameObject.h"

namespace engine {

SplinePath* LevelSegment::FindPath() const {
  // Kept in the mutable path_, so path() comes back here only while that yields nothing; a segment
  // without a path is searched again on every call.
  path_ = gameObject().GetComponentInChildren<SplinePath>(true);
  return path_.Get();
}

SplineSample LevelSegment::Evaluate(double percent) const {
  if (SplinePath* p = path()) return p->Evaluate(percent);
  SplineSample s;
  s.position = transform().position();
  s.forward = transform().forward();
  s.up = transform().up();
  s.percent = percent;
  return s;
}

SegmentPose LevelSegment::Entrance() const {
  if (Transform* t = customEntrance.Get()) return {t->position(), t->rotation()};
  // Asked before the segment is put in place: no need to sample the path where it stands.
  const SplinePath* p = path();
  // Evaluate is reached only without a path, so it gives the transform's pose.
  SplineSample s = p ? p->EvaluateStart() : Evaluate(0.0);
  return {s.position, s.rotation()};
}

SplineSample LevelSegment::EvaluateEnd() const {
  const SplinePath* p = path();
  return p ? p->EvaluateEnd() : Evaluate(1.0);
}

SegmentPose LevelSegment::Exit() const {
  if (Transform* t = customExit.Get()) return {t->position(), t->rotation()};
  SplineSample s = EvaluateEnd();
  return {s.position, s.rotation()};
}

double LevelSegment::length() const {
  SplinePath* p = path();
  return p ? p->length() : 0.0;
}

}  // namespace engine
