#include "game/hero/core/CheckHeroGround.h"

#include "engine/flow/ParameterBinder.h"
#include "game/hero/core/HeroTaskAgent.h"

namespace Orvn {

namespace {
constexpr const char* kNames[] = {"Grounded", "OnRamp", "Landing"};
}

void CheckHeroGround::Bind(engine::flow::ParameterBinder& b) {
  b.Enum("Check", Check, {kNames[0], kNames[1], kNames[2]});
}

std::string CheckHeroGround::Label() const { return std::string("Hero ") + kNames[static_cast<int>(Check)]; }

bool CheckHeroGround::OnCheck() {
  CharacterCore* core = HeroCoreOf(*this);
  CharacterMotor* motor = core ? core->Motor() : nullptr;
  if (!motor) return false;
  switch (Check) {
    case HeroGroundCheck::Grounded: return motor->IsGrounded();
    case HeroGroundCheck::OnRamp: return motor->IsOnRamp();
    case HeroGroundCheck::Landing: {
      engine::Rigidbody* body = motor->Rigidbody();
      return motor->IsGrounded() && (!body || body->velocity().y <= 0.0f);
    }
  }
  return false;
}

}  // namespace Orvn
