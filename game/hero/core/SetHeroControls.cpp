#include "game/hero/core/SetHeroControls.h"

#include "engine/flow/ParameterBinder.h"
#include "game/hero/core/HeroTaskAgent.h"

namespace Orvn {

namespace {
constexpr const char* kNames[] = {"Keep", "Enable", "Disable"};
}

void SetHeroControls::Bind(engine::flow::ParameterBinder& b) {
  b.Enum("Motor", Motor, {kNames[0], kNames[1], kNames[2]});
  b.Enum("Controller", Controller, {kNames[0], kNames[1], kNames[2]});
}

std::string SetHeroControls::Label() const {
  return std::string("Hero motor ") + kNames[static_cast<int>(Motor)] + ", controller " +
         kNames[static_cast<int>(Controller)];
}

void SetHeroControls::OnExecute() {
  if (CharacterCore* core = HeroCoreOf(*this)) {
    if (Motor == HeroSwitch::Enable)
      if (CharacterMotor* motor = core->Motor()) motor->Freeze(false);
    if (Motor != HeroSwitch::Keep) core->SetMotorEnabled(Motor == HeroSwitch::Enable);
    if (Controller == HeroSwitch::Enable) core->EnableController();
    if (Controller == HeroSwitch::Disable) core->DisableController();
  }
  EndAction(true);
}

}  // namespace Orvn
