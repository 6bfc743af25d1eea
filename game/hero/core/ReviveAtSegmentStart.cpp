/*
 * Ends in the same call, reporting success even without a core.
 */
#include "game/hero/core/ReviveAtSegmentStart.h"

#include "game/hero/core/HeroTaskAgent.h"

namespace Orvn {

void ReviveAtSegmentStart::OnExecute() {
  if (CharacterCore* core = HeroCoreOf(*this)) core->Revive();
  EndAction(true);
}

}  // namespace Orvn
