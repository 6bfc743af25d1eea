/*
 * Scans a path's control points for the smallest world-space y and writes it out; the curve
 * between the points is not sampled, so it may dip lower.
 */
#include "game/flow/tasks/FindLowestPointOnSpline.h"

#include <algorithm>

#include "engine/flow/ParameterBinder.h"

namespace Brackle {

void FindLowestPointOnSpline::Bind(engine::flow::ParameterBinder& b) {
  b("Spline", Spline);
  b.Out("OutYPos", OutYPos);
}

void FindLowestPointOnSpline::OnExecute() {
  engine::SplinePath* path = Spline.Get();
  if (!path || path->pointCount() == 0) {
    LogWarning(path ? "the path has no points" : "no path set");
  } else {
    auto points = path->GetPoints(engine::Space::World);
    float lowest = points.front().position.y;
    for (auto& p : points) lowest = std::min(lowest, p.position.y);
    OutYPos.Set(lowest);
  }
  // Succeeds even after a warning, so the graph moves on.
  EndAction(true);
}

}  // namespace Brackle
