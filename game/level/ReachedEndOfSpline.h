#pragma once
// Flow-graph task on the hero: from its start the hero counts as grounded with its
// controller off; once the motor reports the end of its path the motor is switched off
// and frozen, and the task ends with success.
#include "engine/flow/ActionTask.h"
#include "engine/scene/CachedComponent.h"

class IRunEndHero;

namespace Orvn {

class ReachedEndOfSpline final : public engine::flow::ActionTask {
 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  IRunEndHero* Hero();

  engine::CachedComponent<IRunEndHero> hero_;  // asked every frame
};

}  // namespace Orvn
