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
  // The three leading digits, with a point after the first n mod 3 of them when that is not zero.
  size_t whole = n % 3;
  std::string head;
  head.reserve(4);
  for (size_t i = 0; i < 3; ++i) {
    if (i == whole && whole != 0) head.push_back('.');
    head.push_back(digits[i]);
  }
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
