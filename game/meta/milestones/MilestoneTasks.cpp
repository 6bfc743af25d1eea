/*
 * InitializeMilestones does its work in OnExecute and ends at once, while UpdateMilestones starts
 * a MilestoneTracker there and stays running as OnUpdate steps it each frame. With inputs missing,
 * both still end their action with true, so the graph is not held up. The two registration
 * functions make the tasks and asset types known by name.
 */
#include "game/meta/milestones/MilestoneTasks.h"

#include <algorithm>

#include "engine/flow/ParameterBinder.h"
#include "engine/time/Time.h"
#include "game/flow/FlowAssetBridge.h"

namespace Orvn {

void InitializeMilestones::Bind(engine::flow::ParameterBinder& b) {
  b("Milestones", Milestones);
  b("currentTournament", currentTournament);
}

// Milestones without a tier are left alone. For a tier whose ranked players scored 40 and 75, the
// distance becomes 75. The any flag tells a tier with no ranked player, which changes nothing,
// from one whose best score is 0, which is written.
void InitializeMilestones::Apply(MilestoneCollection& milestones, const Tournament& tournament) {
  for (const engine::Ref<Milestone>& ref : milestones) {
    Milestone* m = ref.Get();
    if (!m || !m->Tier()) continue;
    int best = 0;
    bool any = false;
    for (const PlayerPtr& p : tournament.GetPlayersWithTier(m->Tier())) {
      if (p->Rank() <= 0) continue;  // unranked entrants map to the last tier but stand nowhere
      best = any ? std::max(best, p->HighScore()) : p->HighScore();
      any = true;
    }
    if (any) m->Distance(best);
  }
}

void InitializeMilestones::OnExecute() {
  MilestoneCollection* milestones = Milestones.Get();
  if (const Tournament* t = currentTournament.Get(); milestones && t) Apply(*milestones, *t);
  EndAction(true);
}

void UpdateMilestones::Bind(engine::flow::ParameterBinder& b) {
  b("Milestones", Milestones);
  b("CurrentDistance", CurrentDistance);
  b("nextMilestone", nextMilestone);
  b("delayBeforeNextMilestone", delayBeforeNextMilestone);
}

int UpdateMilestones::Travelled() const {
  const IntVariable* d = CurrentDistance.Get();
  return d ? d->Value() : 0;
}

void UpdateMilestones::OnExecute() {
  running_ = false;
  MilestoneCollection* milestones = Milestones.Get();
  MilestoneVariable* next = nextMilestone.Get();
  if (!milestones || !next || milestones->Count() == 0) {
    EndAction(true);
    return;
  }
  running_ = tracker_.Start(*milestones, Travelled(), *next, delayBeforeNextMilestone.Get());
  // With no milestone ahead the action ends here, and running_ stays false so that OnUpdate
  // neither steps the tracker nor ends the action a second time.
  if (!running_) EndAction(true);
}

void UpdateMilestones::OnUpdate() {
  if (!running_) return;
  if (!tracker_.Step(engine::Time::deltaTime(), Travelled())) {
    running_ = false;
    EndAction(true);
  }
}

void RegisterMilestoneTasks(engine::flow::TaskRegistry& tasks) {
  tasks.Register<InitializeMilestones>("Orvn.InitializeMilestones");
  tasks.Register<UpdateMilestones>("Orvn.UpdateMilestones");
  FlowAssetBridge::RegisterAssetClass<MilestoneCollection>("MilestoneCollection");
  FlowAssetBridge::RegisterAssetClass<MilestoneVariable>("MilestoneVariable");
}

void RegisterMilestoneKinds(engine::AssetRegistry& registry) {
  registry.RegisterKind<Milestone>("Milestone");
  registry.RegisterKind<MilestoneCollection>("MilestoneCollection");
  registry.RegisterKind<MilestoneVariable>("MilestoneVariable");
}

}  // namespace Orvn
