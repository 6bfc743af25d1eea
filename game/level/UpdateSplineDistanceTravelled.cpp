/*
 * Reports path length in player units: the part ahead of the tracker once on enable, then the part
 * behind it, rounded to a whole number, on each update.
 */
#include "game/level/UpdateSplineDistanceTravelled.h"

#include <fmt/format.h>

#include "engine/math/Math.h"

namespace {
constexpr double kPlayerUnitsPerWorldUnit = 0.2;
}

void UpdateSplineDistanceTravelled::OnEnable() {
  const engine::SplineTracker* t = projector.Get();
  const engine::SplinePath* path = t ? t->path() : nullptr;
  totalDistance = path ? static_cast<float>(kPlayerUnitsPerWorldUnit * path->CalculateLength(t->clampedPercent(), 1.0)) : 0.0f;
  LogLine(fmt::format("Total Distance: {}", totalDistance));
}

void UpdateSplineDistanceTravelled::Update() {
  const engine::SplineTracker* t = projector.Get();
  const engine::SplinePath* path = t ? t->path() : nullptr;
  // Without a tracker or path the last reported value stays as it was.
  if (!path) return;
  const double travelled = kPlayerUnitsPerWorldUnit * path->CalculateLength(0.0, t->clampedPercent());
  outDistanceTravelled.Value(engine::Mathf::RoundToInt(static_cast<float>(travelled)));
}
