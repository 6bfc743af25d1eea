/*
 * Ties string names to the C++ classes behind them: one function fills the flow graph's task
 * registry, the other the asset registry. Both register some types directly and leave the event
 * and milestone features to those features' own functions.
 */
#include "game/meta/MetaTasks.h"

#include "game/meta/OnceADay.h"
#include "game/meta/SucceedOncePerDay.h"
#include "game/meta/event/EventKinds.h"
#include "game/meta/milestones/MilestoneTasks.h"
#include "game/meta/tournament/TournamentTasks.h"

namespace Orvn {

void RegisterMetaTasks(engine::flow::TaskRegistry& tasks) {
  tasks.Register<Orvane::OnceADay>("Orvane.OnceADay");
  tasks.Register<Orvane::SucceedOncePerDay>("Orvane.SucceedOncePerDay");
  RegisterEventTasks(tasks);
  RegisterTournamentTasks(tasks);
  RegisterMilestoneTasks(tasks);
}

// The tournament's asset kinds are listed here one by one, while its tasks go through
// RegisterTournamentTasks.
void RegisterMetaKinds(engine::AssetRegistry& registry) {
  registry.RegisterKind<TournamentTierData>("TournamentTierData");
  registry.RegisterKind<TournamentTierDataCollection>("TournamentTierDataCollection");
  registry.RegisterKind<TournamentTierDataVariable>("TournamentTierDataVariable");
  registry.RegisterKind<TournamentPlayerDataCollection>("TournamentPlayerDataCollection");
  registry.RegisterKind<PlayerVariable>("PlayerVariable");
  registry.RegisterKind<Tournament>("Tournament");
  RegisterMilestoneKinds(registry);
  RegisterEventKinds(registry);
}

}  // namespace Orvn
