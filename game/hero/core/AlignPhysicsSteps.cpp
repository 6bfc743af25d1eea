/*
 * Restarts the physics phase and ends the task in the same call.
 */
#include "game/hero/core/AlignPhysicsSteps.h"

#include "engine/time/Time.h"

namespace Orvn {

void AlignPhysicsSteps::OnExecute() {
  engine::Time::RestartPhysicsPhase();
  EndAction(true);
}

}  // namespace Orvn
