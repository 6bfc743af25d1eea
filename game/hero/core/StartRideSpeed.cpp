/*
 * Resets the motor's base speed and ends at once; without a motor nothing is reset.
 */
#include "game/hero/core/StartRideSpeed.h"

#include "game/hero/core/HeroTaskAgent.h"

namespace Orvn {

void StartRideSpeed::OnExecute() {
  if (CharacterCore* core = HeroCoreOf(*this))
    if (CharacterMotor* motor = core->Motor()) motor->ResetBaseSpeed();
  EndAction(true);
}

}  // namespace Orvn
