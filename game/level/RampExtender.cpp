/*
 * Stretches a ramp on waking to suit the speed. ExtensionDistance works out the length by the
 * slot's mode, and Extend shifts the path's last points along its end direction and moves the exit
 * marker with them. Extend starts from the current points, so repeated calls add up.
 */
#include "game/level/RampExtender.h"

#include <algorithm>

#include "engine/levelgen/LevelGenerator.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

void RampExtender::Awake() { Extend(ExtensionDistance()); }

float RampExtender::ExtensionDistance() const {
  const LevelSettings* settings = currentLevelSettings.Value().Get();
  const ::RampExtrusionMode mode = settings ? settings->rampExtrusionMode : ::RampExtrusionMode::UseBaseSpeed;
  switch (mode) {
    case ::RampExtrusionMode::UseBaseSpeed: {
      const float speed = heroDefaultSpeed.Value();
      // At speed 32.5 the curve is read at 0.5 and its value scales the excess of 17.5; at 15 or
      // below the ramp is not stretched.
      const float a = distanceOverSpeed.Value().Evaluate(engine::Mathf::InverseLerp(15.0f, 50.0f, speed));
      return a * distanceMultiplier.Value() * std::max(0.0f, speed - 15.0f);
    }
    case ::RampExtrusionMode::UseLevelBasedSpeedIncrements: {
      const engine::LevelSegment* own = gameObject().GetComponentInParent<engine::LevelSegment>();
      const engine::LevelGenerator* g = own && own->generator() ? own->generator() : engine::LevelGenerator::Current();
      if (!currentSpeedIncrement) {
        LogWarning("no speed increments to stretch the ramp by: it keeps its length");
        return 0.0f;
      }
      const float s = currentSpeedIncrement(g ? g->currentLevelIndex() : 0);
      // A speed of 23 gives (23 - 19) * 2.75 = 11; 19 or less gives 0.
      return std::max(0.0f, s - 19.0f) * 2.75f;
    }
  }
  return 0.0f;
}

void RampExtender::Extend(float distance) {
  engine::SplinePath* path = spline.Get();
  if (!path || path->pointCount() == 0) {
    LogWarning("the ramp has no path to stretch");
    return;
  }
  std::vector<engine::SplinePoint> points = path->GetPoints(engine::Space::World);
  const engine::Vector3 direction = path->EndDirection();
  // Clamped to between none and all of the points, so the loop start cannot wrap below zero.
  const size_t n = std::min(points.size(), static_cast<size_t>(std::max(0, numberOfPointsToExtend)));
  // Every moved point gets the same offset, so the end keeps its shape and the added length falls
  // just before it.
  for (size_t i = points.size() - n; i < points.size(); ++i) points[i].position += direction * distance;
  if (engine::Transform* exit = exitPoint.Get()) exit->SetPosition(points.back().position);
  // Its table is built when next asked: the segment is usually put in place first.
  path->SetPoints(points, engine::Space::World);
}
