#pragma once
// Shows the hours, minutes and seconds of a span as hh:mm:ss; whole days are not
// shown, so 25 hours read 01:00:00 (a countdown shows the time of day left).
#include "game/core/TextFormatter.h"
#include "game/core/UTimeSpan.h"

namespace Orvn {

class TextFormatterUTmeSpan : public TextFormatter<UTimeSpan> {
 public:
  static std::string HoursMinutesSeconds(const TimeSpan& span);
  void ValueUpdated(const UTimeSpan& val) override { SetText(HoursMinutesSeconds(val.timeSpan)); }
};

}  // namespace Orvn
