/*
 * Computes the speed for a level index and stores it on request.
 */
#include "game/hero/motor/SpeedIncrement.h"

#include "engine/assets/FieldReader.h"
#include "game/core/SharedVariables.h"

using namespace engine;

namespace Orvn {

float SpeedIncrement::GetSpeedAtIncrement(int increment) const {
  // With 10 increments, index 5 gives x = 0.5; a straight curve between speeds 10 and 20 then
  // yields 15.
  const float x = Mathf::InverseLerp(0.0f, static_cast<float>(MaxIncrements()), static_cast<float>(increment));
  return Mathf::Lerp(MinSpeed(), MaxSpeed(), incrementCurve.Value().Evaluate(x));
}

// Leaves currentIncrement alone; a caller that wants the index remembered sets it separately.
void SpeedIncrement::ApplySpeedIncrement(int increment) { CurrentSpeed(GetSpeedAtIncrement(increment)); }

void SpeedIncrement::ResetSpeed() {
  CurrentIncrement(0);
  CurrentSpeed(GetSpeedAtIncrement(0));
}

void SpeedIncrement::Read(FieldReader& r) {
  r.Optional("currentSpeed", currentSpeed);
  r.Optional("incrementCurve", incrementCurve);
  r.Optional("minSpeed", minSpeed);
  r.Optional("maxSpeed", maxSpeed);
  r.Optional("maxIncrements", maxIncrements);
  r.Optional("currentIncrement", currentIncrement);
}

}  // namespace Orvn
