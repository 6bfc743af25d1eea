/*
 * Passes requests on to the core, and through it to the motor. When either is absent the commands
 * do nothing and the end-of-spline query answers false.
 */
#include "game/hero/core/HeroRunEnd.h"

#include "engine/scene/GameObject.h"

namespace Orvn {

// A core assigned beforehand is kept; the lookup only fills an empty reference.
void HeroRunEnd::Awake() {
  if (!core) core = gameObject().GetComponent<CharacterCore>();
}

void HeroRunEnd::GroundedStateBegin() {
  if (core) core->OnGroundedStateBegan();
}

void HeroRunEnd::SetControllerEnabled(bool enabled) {
  if (!core) return;
  if (enabled) core->EnableController();
  else core->DisableController();
}

bool HeroRunEnd::ReachedEndOfSpline() const {
  CharacterMotor* motor = core ? core->Motor() : nullptr;
  return motor && motor->ReachedEndOfSpline();
}

void HeroRunEnd::SetMotorEnabled(bool enabled) {
  if (core) core->SetMotorEnabled(enabled);
}

void HeroRunEnd::Freeze(bool frozen) {
  if (CharacterMotor* motor = core ? core->Motor() : nullptr) motor->Freeze(frozen);
}

}  // namespace Orvn
