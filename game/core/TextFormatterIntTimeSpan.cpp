/*
 * Turns seconds into a tick-based span and shows its invariant text.
 */
#include "game/core/TextFormatterIntTimeSpan.h"

namespace Orvn {

void TextFormatterIntTimeSpan::ValueUpdated(const int32_t& val) { SetText(GenTimeSpanFromSeconds(val).ToString()); }

}  // namespace Orvn
