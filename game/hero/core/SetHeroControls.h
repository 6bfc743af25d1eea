#pragma once
// Switches the hero's motor and skates controller, each kept as it is, enabled or
// disabled: a run starts or goes on with both enabled. Enabling the motor also hands
// the body back to physics (a reset or a death left it frozen).
#include "engine/flow/ActionTask.h"

namespace Orvn {

enum class HeroSwitch { Keep, Enable, Disable };

class SetHeroControls final : public engine::flow::ActionTask {
 public:
  HeroSwitch Motor = HeroSwitch::Keep;
  HeroSwitch Controller = HeroSwitch::Keep;

  void Bind(engine::flow::ParameterBinder& b) override;
  std::string Label() const override;

 protected:
  void OnExecute() override;
};

}  // namespace Orvn
