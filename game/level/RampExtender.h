#pragma once
// Stretches a ramp so the hero flies far enough at the speed it will have there: the
// last points of the ramp's path move along the path's end direction, and the exit
// marker follows, when the ramp segment is created.
#include <cstdint>
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplinePath.h"
#include "game/core/BaseReference.h"
#include "game/level/LevelSettings.h"

class RampExtender : public engine::Component {
 public:
  int32_t numberOfPointsToExtend = 2;
  Orvn::BaseReference<float> distanceMultiplier{2.6f};
  engine::Ref<engine::SplinePath> spline;
  engine::Ref<engine::Transform> exitPoint;
  Orvn::BaseReference<float> heroDefaultSpeed{0.0f};
  // The speed the level's speed increments give at a kit level index.
  std::function<float(int32_t levelIndex)> currentSpeedIncrement;
  Orvn::BaseReference<engine::AnimationCurve> distanceOverSpeed;
  LevelSettingsReference currentLevelSettings;

  // The stretch for the loaded level's ramp mode.
  float ExtensionDistance() const;
  void Extend(float distance);

  void Awake() override;
};
