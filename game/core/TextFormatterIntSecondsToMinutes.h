#pragma once
// Shows a number of seconds as whole minutes (integer division: 119 s shows 1).
#include <cstdint>

#include "game/core/TextFormatter.h"

namespace Orvn {

class TextFormatterIntSecondsToMinutes : public TextFormatter<int32_t> {
 public:
  static int32_t SecondsToMinutes(int32_t seconds) { return seconds / 60; }
  void ValueUpdated(const int32_t& val) override;
};

}  // namespace Orvn
