/*
 * Passes steps of the flow graph on to the game controller, found through ControllerOf: the
 * component on the graph's own object if it has one, else the shared instance. LevelUp ends as
 * soon as it has run, while UpdateGamePlayLoop never ends itself and runs until it is stopped.
 */
#include "game/flow/tasks/GameLoopTasks.h"

#include "engine/time/Time.h"
#include "game/flow/GameTimeTracker.h"

#include "engine/scene/GameObject.h"
#include "game/flow/GameController.h"

namespace Brackle {

Orvn::GameController* ControllerOf(const engine::flow::Task& task) {
  if (engine::GameObject* a = task.agent())
    if (auto* c = a->GetComponent<Orvn::GameController>()) return c;
  return Orvn::GameController::Instance();
}

Orvn::GameController* ControllerOf(const engine::flow::Task& task,
                                   engine::CachedComponent<Orvn::GameController>& cache) {
  if (auto* c = cache.Get(task.agent())) return c;
  return Orvn::GameController::Instance();
}

void LevelUp::OnExecute() {
  Orvn::GameController* controller = ControllerOf(*this);
  if (Orvn::ILevelSystem* levels = controller ? controller->LevelSystem() : nullptr)
    levels->LevelUp();
  else
    LogWarning("no level system");
  // Ends as a success even without a level system, so the graph is not held up.
  EndAction(true);
}

void UpdateGamePlayLoop::OnExecute() {
  if (Orvn::GameController* c = ControllerOf(*this, controller_)) c->GamePlayBegan();
}

// Play time is added even on a frame with no controller, as the tracker is looked up separately.
void UpdateGamePlayLoop::OnUpdate() {
  if (Orvn::GameController* c = ControllerOf(*this, controller_)) c->GamePlayUpdate();
  // The play time the analytics progression events report.
  if (Orvn::GameTimeTracker* time = Orvn::GameTimeTracker::Instance()) time->AddPlayTime(engine::Time::deltaTime());
}

void UpdateGamePlayLoop::OnStop() {
  if (Orvn::GameController* c = ControllerOf(*this, controller_)) c->GameplayEnded();
}

}  // namespace Brackle
