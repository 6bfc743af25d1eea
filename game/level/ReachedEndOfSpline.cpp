/*
 * Holds the flow graph at this task while the hero rides on to the end of its path.
 */
#include "game/level/ReachedEndOfSpline.h"

#include "engine/scene/GameObject.h"
#include "game/level/IRunEndHero.h"

namespace Orvn {

IRunEndHero* ReachedEndOfSpline::Hero() { return hero_.Get(agent()); }

void ReachedEndOfSpline::OnExecute() {
  IRunEndHero* hero = Hero();
  if (!hero) {
    LogWarning("the agent is not a hero: nothing to wait for");
    // Ends at once, because OnUpdate does nothing without a hero and the task would wait for ever.
    EndAction(false);
    return;
  }
  hero->GroundedStateBegin();
  hero->SetControllerEnabled(false);
}

void ReachedEndOfSpline::OnUpdate() {
  IRunEndHero* hero = Hero();
  if (!hero || !hero->ReachedEndOfSpline()) return;
  hero->SetMotorEnabled(false);
  hero->Freeze(true);
  EndAction(true);
}

}  // namespace Orvn
