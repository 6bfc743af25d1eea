/*
 * Maps the node's start, update and stop to the matching begin, update and end operations of the
 * core for the chosen state. The began_ flag pairs them, so an end runs only after a begin.
 */
#include "game/hero/core/RunHeroState.h"

#include "engine/flow/ParameterBinder.h"
#include "game/hero/core/HeroTaskAgent.h"

namespace Orvn {

namespace {
// Indexed by the HeroState value, so the order must match the enum: Dead is 2 and gives "Hero
// Dead".
constexpr const char* kHeroStates[] = {"Grounded", "Airborne", "Dead"};
}

void RunHeroState::Bind(engine::flow::ParameterBinder& b) {
  b.Enum("State", State, {kHeroStates[0], kHeroStates[1], kHeroStates[2]});
}

std::string RunHeroState::Label() const { return std::string("Hero ") + kHeroStates[static_cast<int>(State)]; }

CharacterCore* RunHeroState::Core() { return core_.Get(agent()); }

void RunHeroState::OnExecute() {
  CharacterCore* core = Core();
  began_ = core != nullptr;
  if (!core) {
    LogWarning("the agent has no CharacterCore");
    // The action isn't ended here.
    return;
  }
  switch (State) {
    case HeroState::Grounded: core->OnGroundedStateBegan(); break;
    case HeroState::Airborne: core->OnAirborneStateBegan(); break;
    case HeroState::Dead: core->OnDeadStateBegan(); break;
  }
}

void RunHeroState::OnUpdate() {
  CharacterCore* core = Core();
  if (!core) return;
  switch (State) {
    case HeroState::Grounded: core->OnGroundedUpdate(); break;
    case HeroState::Airborne: core->OnAirborneStateUpdate(); break;
    case HeroState::Dead: core->OnDeadStateUpdate(); break;
  }
}

void RunHeroState::OnStop() {
  CharacterCore* core = Core();
  if (!core || !began_) return;
  // Cleared before the exit operation, so a second stop, even one made from inside it, does
  // nothing.
  began_ = false;
  switch (State) {
    case HeroState::Grounded: core->OnGroundedStateEnded(); break;
    case HeroState::Airborne: core->OnAirborneStateEnded(); break;
    case HeroState::Dead: core->OnDeadStateEnded(); break;
  }
}

}  // namespace Orvn
