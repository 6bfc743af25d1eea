#pragma once
// Shows a number of seconds as a time span in the invariant form [-][d.]hh:mm:ss
// (7200 shows 02:00:00, 90000 shows 1.01:00:00).
#include <cstdint>

#include "game/core/TextFormatter.h"
#include "game/core/TimeSpan.h"

namespace Orvn {

class TextFormatterIntTimeSpan : public TextFormatter<int32_t> {
 public:
  static TimeSpan GenTimeSpanFromSeconds(int32_t seconds) {
    return TimeSpan(static_cast<int64_t>(seconds) * TimeSpan::TicksPerSecond);
  }
  void ValueUpdated(const int32_t& val) override;
};

}  // namespace Orvn
