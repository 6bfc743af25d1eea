#include "game/core/TextFormatterInt.h"

#include <string>

namespace Orvn {

void TextFormatterInt::ValueUpdated(const int32_t& val) {
  // Summed wide so the largest values show their true sum instead of overflowing.
  SetText(std::to_string(static_cast<int64_t>(val) + AddToValue));
  valueUpdated.Invoke();
}

}  // namespace Orvn
