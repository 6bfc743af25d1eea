/*
 * Shows whole minutes as decimal text; division truncates toward zero, so -59 gives 0.
 */
#include "game/core/TextFormatterIntSecondsToMinutes.h"

#include <string>

namespace Orvn {

void TextFormatterIntSecondsToMinutes::ValueUpdated(const int32_t& val) { SetText(std::to_string(SecondsToMinutes(val))); }

}  // namespace Orvn
