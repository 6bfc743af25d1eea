#pragma once
// Shortens large amounts with unit suffixes: 1234 -> "1.23k", 45.6 million -> "45.6m".
// Three significant digits are kept (truncated, not rounded); past the last named
// unit the suffixes run "aa", "ab", ...
#include <array>
#include <string>

namespace Orvn {

class LargeNumberFormatter {
 public:
  // "n" and "N" appear twice; the list is kept as shipped so saved screenshots and
  // texts stay comparable.
  static constexpr std::array<const char*, 41> StringUnits = {
      "",  "k", "m", "b", "t", "q", "Q", "u", "U", "s", "S", "p", "P", "o", "O", "n", "N", "d", "D", "g", "G",
      "h", "H", "l", "L", "i", "I", "j", "J", "n", "N", "c", "C", "x", "X", "w", "W", "y", "Y", "z", "Z"};

  std::string Format(double value) const;
  // Two lower-case letters for suffix number `index` past the named ones: 0 -> "aa", 27 -> "bb".
  static std::string GetNewIndex(int index);
};

}  // namespace Orvn
