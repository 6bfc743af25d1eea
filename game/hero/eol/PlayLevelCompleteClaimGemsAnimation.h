#pragma once
// Claims the run's gems on the level-complete panel now on screen: flies them to
// the gem counter and pays them, and ends once they are paid. Without such a panel
// on screen it ends at once.
#include <memory>

#include "engine/flow/ActionTask.h"

class PlayLevelCompleteClaimGemsAnimation final : public engine::flow::ActionTask {
 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop() override { paid_.reset(); }

 private:
  std::shared_ptr<bool> paid_;
};
