#pragma once
// Flow-graph task on the hero: from its start the hero counts as grounded with its
// controller off; once the motor reports the end of its path the motor is switched off
// and frozen, and the task ends with success.
#include "engine/flow/ActionTask.h"

class IRunEndHero;

namespace Orvn {

class ReachedEndOfSpline final : public engine::flow::ActionTask {
 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  IRunEndHero* Hero() const;
};

}  // namespace Orvn
