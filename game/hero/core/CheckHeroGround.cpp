#include "game/hero/core/CheckHeroGround.h"

#include "engine/flow/ParameterBinder.h"
#include "game/hero/core/HeroTaskAgent.h"

namespace Orvn {

namespace {
constexpr float kLandingClimb = 1.0f;  // units per second
constexpr const char* kGroundChecks[] = {"Grounded", "OnRamp", "Landing", "HeldByTrack"};
}

void CheckHeroGround::Bind(engine::flow::ParameterBinder& b) {
  b.Enum("Check", Check, {kGroundChecks[0], kGroundChecks[1], kGroundChecks[2], kGroundChecks[3]});
}

std::string CheckHeroGround::Label() const { return std::string("Hero ") + kGroundChecks[static_cast<int>(Check)]; }

bool CheckHeroGround::OnCheck() {
  CharacterCore* core = core_.Get(agent());
  CharacterMotor* motor = core ? core->Motor() : nullptr;
  if (!motor) return false;
  switch (Check) {
    case HeroGroundCheck::Grounded: return motor->IsGrounded();
    case HeroGroundCheck::OnRamp: return motor->IsOnRamp();
    case HeroGroundCheck::HeldByTrack: return motor->IsHeldByTrack();
    case HeroGroundCheck::Landing: {
      engine::Rigidbody* body = motor->Rigidbody();
      // A motor that found the ground drives the body along the hero's nose, still tilted as
      // it took off: a slight climb from that is a landing, a launch's climb is not.
      return motor->IsGrounded() && (!body || body->velocity().y <= kLandingClimb);
    }
  }
  return false;
}

}  // namespace Orvn
