/*
 * Names the template behind a segment and puts its entrance and exit markers on the ends of its
 * path.
 */
#include "game/level/LevelSegmentCore.h"

#include "engine/scene/Transform.h"

const std::string& LevelSegmentCore::_Prefab() const {
  // A name set explicitly wins; with neither name nor template the result is the empty string.
  if (prefab_.empty() && prefab() != nullptr) return prefab()->name;
  return prefab_;
}

void LevelSegmentCore::SetUpEntryPoints() {
  engine::SplinePath* p = SegmentPath();
  if (p == nullptr) {
    LogWarning("the segment has no path to put its entry points on");
    return;
  }
  const engine::SplineSample start = p->Evaluate(0.0);
  const engine::SplineSample end = p->Evaluate(1.0);
  if (engine::Transform* t = customEntrance.Get()) t->SetPositionAndRotation(start.position, start.rotation());
  if (engine::Transform* t = customExit.Get()) t->SetPositionAndRotation(end.position, end.rotation());
}
