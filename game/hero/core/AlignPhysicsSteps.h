#pragma once
// Starts the hero's ride on a fresh physics step: the time the last frames left over for a
// step is dropped, so the ride's steps fall on the same frames whatever was played before
// it. A level then plays the same alone as after a thousand others (in `play`, at most one
// step's time, a fiftieth of a second, is not simulated when a ride starts).
#include "engine/flow/ActionTask.h"

namespace Orvn {

class AlignPhysicsSteps final : public engine::flow::ActionTask {
 public:
  std::string Label() const override { return "Align physics steps"; }

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
