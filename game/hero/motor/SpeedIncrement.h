/*
 * Holds the limits, curve and current state of a speed progression, filled from content by Read.
 * GetSpeedAtIncrement only calculates, while ApplySpeedIncrement and ResetSpeed write the result
 * to currentSpeed. A changed limit or curve therefore shows in currentSpeed only after one of
 * those two runs.
 */
#pragma once
// The level's speed step: maps a level index onto a speed between minSpeed and
// maxSpeed through a 0..1 curve that reaches its end at maxIncrements.
#include "engine/assets/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/BaseReference.h"

namespace Orvn {

class SpeedIncrement : public engine::DataAsset {
 public:
  BaseReference<float> currentSpeed;
  // The default straight line makes every level add the same amount of speed.
  BaseReference<engine::AnimationCurve> incrementCurve{engine::AnimationCurve::Linear(0, 0, 1, 1)};
  BaseReference<float> minSpeed;
  BaseReference<float> maxSpeed;
  BaseReference<int> maxIncrements;
  // Setting this index does not recalculate currentSpeed.
  BaseReference<int> currentIncrement;

  float CurrentSpeed() const { return currentSpeed.Value(); }
  void CurrentSpeed(float v) { currentSpeed.Value(v); }
  // Returns a copy, so an edited curve has to be handed back through the setter.
  engine::AnimationCurve IncrementCurve() const { return incrementCurve.Value(); }
  void IncrementCurve(const engine::AnimationCurve& v) { incrementCurve.Value(v); }
  float MinSpeed() const { return minSpeed.Value(); }
  void MinSpeed(float v) { minSpeed.Value(v); }
  float MaxSpeed() const { return maxSpeed.Value(); }
  void MaxSpeed(float v) { maxSpeed.Value(v); }
  int MaxIncrements() const { return maxIncrements.Value(); }
  void MaxIncrements(int v) { maxIncrements.Value(v); }
  int CurrentIncrement() const { return currentIncrement.Value(); }
  void CurrentIncrement(int v) { currentIncrement.Value(v); }

  float GetSpeedAtIncrement(int increment) const;
  void ApplySpeedIncrement(int increment);
  void ResetSpeed();

  void Read(engine::FieldReader& reader) override;
};

}  // namespace Orvn
