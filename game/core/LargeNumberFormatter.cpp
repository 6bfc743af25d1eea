#include "game/core/LargeNumberFormatter.h"

#include <cmath>
#include <fmt/format.h>

namespace Orvn {

std::string LargeNumberFormatter::Format(double value) const {
  if (value < 1) return "0";
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return "Inf";
  // Nearest whole number, halves to even, written out in full.
  std::string digits = fmt::format("{:.0f}", std::nearbyint(value));
  size_t n = digits.size();
  if (n < 4) return digits;
  std::string head = digits.substr(0, 3);
  // One char by iterator: the text overload trips a false GCC 12 overflow warning at -O3.
  if (n % 3 != 0) head.insert(head.begin() + static_cast<std::ptrdiff_t>(n % 3), '.');
  size_t unit = (n - 1) / 3;
  if (unit < StringUnits.size()) return head + StringUnits[unit];
  return head + GetNewIndex(static_cast<int>(unit - StringUnits.size()));
}

std::string LargeNumberFormatter::GetNewIndex(int index) {
  std::string out(2, 'a');
  out[0] = static_cast<char>('a' + index / 26);
  out[1] = static_cast<char>('a' + index % 26);
  return out;
}

}  // namespace Orvn
