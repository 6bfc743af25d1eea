#pragma once
// A ride starts at its level's base speed. The motor eases its base speed towards the
// level's target while riding; without this the first seconds of a ride would run at
// whatever the hero last rode (the previous level, or the settings' default at start-up),
// and a level would play differently depending on what was played before it.
#include "engine/flow/ActionTask.h"

namespace Orvn {

class StartRideSpeed final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Start the ride at the level's base speed"; }

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
