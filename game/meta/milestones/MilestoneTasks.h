#pragma once
// The milestones' flow-graph tasks: tier distances from the tournament, and the next
// milestone kept up to date while a run lasts.
#include "engine/assets/AssetRegistry.h"
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"
#include "engine/flow/TaskRegistry.h"
#include "game/core/SharedVariables.h"
#include "game/meta/milestones/MilestoneTracker.h"
#include "game/meta/tournament/Tournament.h"

namespace Orvn {

// Each tier milestone takes the best score among the players ranked in its tier; a tier
// with no player keeps the milestone's distance as it is.
class InitializeMilestones final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<MilestoneCollection*> Milestones;
  engine::flow::GraphParameter<Tournament*> currentTournament;
  void Bind(engine::flow::ParameterBinder& b) override;
  static void Apply(MilestoneCollection& milestones, const Tournament& tournament);

 protected:
  void OnExecute() override;
};

class UpdateMilestones final : public engine::flow::ActionTask {
 public:
  engine::flow::GraphParameter<MilestoneCollection*> Milestones;
  engine::flow::GraphParameter<IntVariable*> CurrentDistance;
  engine::flow::GraphParameter<MilestoneVariable*> nextMilestone;
  engine::flow::GraphParameter<float> delayBeforeNextMilestone{1.0f};
  void Bind(engine::flow::ParameterBinder& b) override;

 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  int Travelled() const;
  MilestoneTracker tracker_;
  bool running_ = false;
};

void RegisterMilestoneTasks(engine::flow::TaskRegistry& tasks);
void RegisterMilestoneKinds(engine::AssetRegistry& registry);

}  // namespace Orvn
