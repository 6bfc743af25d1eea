/*
 * Reads the switch from the session's remote values at each check.
 */
#include "game/meta/event/SpecialEventEnabled.h"

#include "game/services/DVR.h"

namespace Orvane {

bool SpecialEventEnabled::OnCheck() { return DVR::Values().EVENT_ENABLED; }

}  // namespace Orvane
