/*
 * Gathers the control points of a segment collection into one list and writes it to a target path.
 * MergeSplineCollection uses the component's own references, while the static Join works with any
 * collection and path.
 */
#include "game/level/SplineMerge.h"

#include "engine/scene/GameObject.h"

namespace {
// Climbs through the parents, so a segment also counts as going away when only an ancestor is
// being destroyed.
bool DestroyingInHierarchy(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().IsDestroying()) return true;
  return false;
}
}  // namespace

void SplineMerge::MergeSplineCollection() {
  LogLine("Merge spline collection");
  if (engine::SplinePath* path = result.Get())
    Join(levelSegmentCollection.Get(), *path);
  else
    LogWarning("there is no result path to merge into");
}

void SplineMerge::Join(const LevelSegmentCoreCollection* segments, engine::SplinePath& into) {
  std::vector<engine::SplinePoint> points;
  if (segments) {
    for (const engine::Ref<LevelSegmentCore>& ref : *segments) {
      const LevelSegmentCore* core = ref.Get();
      if (!core || DestroyingInHierarchy(core->gameObject())) continue;
      if (const engine::SplinePath* own = core->SegmentPath()) {
        const std::vector<engine::SplinePoint> p = own->GetPoints(engine::Space::World);
        points.insert(points.end(), p.begin(), p.end());
      }
    }
  }
  // Without a collection or usable segments the list is empty and is still written.
  into.SetPoints(points, engine::Space::World);
  into.SetSamplingPrecision(0.98f);
  into.Rebuild();
}
