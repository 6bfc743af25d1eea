/*
 * Ties each hero task class to the string name a flow graph knows it by. Those strings are data
 * held outside the C++ code: a class can be renamed here without touching content, but changing a
 * string breaks every graph that still uses the old one, and the compiler won't notice.
 */
#include "game/hero/core/HeroCoreTasks.h"

#include "engine/flow/TaskRegistry.h"
#include "game/hero/core/AlignPhysicsSteps.h"
#include "game/hero/core/StartRideSpeed.h"
#include "game/hero/core/CheckHeroEvent.h"
#include "game/hero/core/CheckHeroGround.h"
#include "game/hero/core/ResetHero.h"
#include "game/hero/core/ReviveAtSegmentStart.h"
#include "game/hero/core/RunHeroState.h"
#include "game/hero/core/SetHeroControls.h"
#include "game/hero/core/SetHeroDead.h"

namespace Orvn {

void RegisterHeroCoreTasks(engine::flow::TaskRegistry& registry) {
  registry.Register<RunHeroState>("Orvn.RunHeroState");
  registry.Register<CheckHeroEvent>("Orvn.CheckHeroEvent");
  registry.Register<CheckHeroGround>("Orvn.CheckHeroGround");
  registry.Register<SetHeroDead>("Orvn.SetHeroDead");
  registry.Register<SetHeroControls>("Orvn.SetHeroControls");
  registry.Register<ResetHero>("Orvn.ResetHero");
  registry.Register<ReviveAtSegmentStart>("Orvn.ReviveAtSegmentStart");
  registry.Register<AlignPhysicsSteps>("Orvn.AlignPhysicsSteps");
  registry.Register<StartRideSpeed>("Orvn.StartRideSpeed");
}

}  // namespace Orvn
