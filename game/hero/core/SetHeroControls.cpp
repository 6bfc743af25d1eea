/*
 * Applies the two switches to the core, motor first and controller second, then ends at once. Keep
 * makes no call for its part.
 */
#include "game/hero/core/SetHeroControls.h"

#include "engine/flow/ParameterBinder.h"
#include "game/hero/core/HeroTaskAgent.h"

namespace Orvn {

namespace {
// Indexed by the HeroSwitch value in Label, so the order must match the enum.
constexpr const char* kControlModes[] = {"Keep", "Enable", "Disable"};
}

void SetHeroControls::Bind(engine::flow::ParameterBinder& b) {
  b.Enum("Motor", Motor, {kControlModes[0], kControlModes[1], kControlModes[2]});
  b.Enum("Controller", Controller, {kControlModes[0], kControlModes[1], kControlModes[2]});
}

std::string SetHeroControls::Label() const {
  return std::string("Hero motor ") + kControlModes[static_cast<int>(Motor)] + ", controller " +
         kControlModes[static_cast<int>(Controller)];
}

void SetHeroControls::OnExecute() {
  if (CharacterCore* core = HeroCoreOf(*this)) {
    // Unfreezing comes before the motor is enabled; Disable leaves the frozen state untouched.
    if (Motor == HeroSwitch::Enable)
      if (CharacterMotor* motor = core->Motor()) motor->Freeze(false);
    if (Motor != HeroSwitch::Keep) core->SetMotorEnabled(Motor == HeroSwitch::Enable);
    if (Controller == HeroSwitch::Enable) core->EnableController();
    if (Controller == HeroSwitch::Disable) core->DisableController();
  }
  EndAction(true);
}

}  // namespace Orvn
