#pragma once
// Whether to announce that the tournament has unlocked: the feature is on, the player
// has not seen the announcement, and the level has reached the tournament's.
#include "engine/flow/ActionTask.h"
#include "engine/flow/GraphParameter.h"

class TestTournamentUnlockedNotification final : public engine::flow::ActionTask {
 public:
  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override { return "Test Tournament Unlocked Notification"; }
  engine::flow::GraphParameter<bool> IsTournamentFeatureEnabled;
  engine::flow::GraphParameter<bool> HasSeenNotificationBefore;
  engine::flow::GraphParameter<int> TournamentUnlockLevel;
  engine::flow::GraphParameter<int> CurrentLevel;
  engine::flow::GraphParameter<bool> OutShouldShowNotification;

  static bool ShouldShow(bool enabled, bool seen, int unlockLevel, int currentLevel) {
    return enabled && !seen && currentLevel >= unlockLevel;
  }

 protected:
  void OnExecute() override;
};

namespace engine::flow {
class TaskRegistry;
}
namespace Orvn {
void RegisterUnlockTasks(engine::flow::TaskRegistry& registry);
}
