/*
 * Writes the flag, read when the node executes, to the core and ends at once, reporting success
 * even without a core.
 */
#include "game/hero/core/SetHeroDead.h"

#include "engine/flow/ParameterBinder.h"
#include "game/hero/core/HeroTaskAgent.h"

namespace Orvn {

void SetHeroDead::Bind(engine::flow::ParameterBinder& b) { b("Value", Value); }

std::string SetHeroDead::Label() const { return "Hero IsDead = " + Value.ToString(); }

void SetHeroDead::OnExecute() {
  if (CharacterCore* core = HeroCoreOf(*this)) core->IsDead(Value.Get());
  EndAction(true);
}

}  // namespace Orvn
