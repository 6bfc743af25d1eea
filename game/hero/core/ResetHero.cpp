/*
 * Reads the percent when the node executes, hands it to the core and ends at once, reporting
 * success even without a core.
 */
#include "game/hero/core/ResetHero.h"

#include "engine/flow/ParameterBinder.h"
#include "game/hero/core/HeroTaskAgent.h"

namespace Orvn {

void ResetHero::Bind(engine::flow::ParameterBinder& b) { b("SplinePercent", SplinePercent); }

std::string ResetHero::Label() const { return "Reset Hero [" + SplinePercent.ToString() + "]"; }

void ResetHero::OnExecute() {
  if (CharacterCore* core = HeroCoreOf(*this)) core->ResetCharacter(SplinePercent.Get());
  EndAction(true);
}

}  // namespace Orvn
