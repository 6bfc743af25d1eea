#pragma once
// Tasks that run on the game controller: level up, the play-time loop, revive.
#include "engine/flow/ActionTask.h"
#include "engine/scene/CachedComponent.h"

namespace Orvn {
class GameController;
}

namespace Brackle {

// The controller of the graph's object, else the scene's one.
Orvn::GameController* ControllerOf(const engine::flow::Task& task);
// The same, for a task that asks every frame: the object's controller is kept in `cache`.
Orvn::GameController* ControllerOf(const engine::flow::Task& task,
                                   engine::CachedComponent<Orvn::GameController>& cache);

class LevelUp final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Level Up"; }

 protected:
  void OnExecute() override;
};

// Entered: GamePlayBegan; every frame: GamePlayUpdate; stopped: GameplayEnded.
class UpdateGamePlayLoop final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Update Game Play Loop"; }

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop() override;

 private:
  engine::CachedComponent<Orvn::GameController> controller_;
};

// The revive itself is the hero's and the flow graph's; the task only marks the step.
class ReviveHero final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Revive Hero"; }

 protected:
  void OnExecute() override { EndAction(true); }
};

}  // namespace Brackle
