#include "game/core/TextFormatterUTmeSpan.h"

#include <cstdlib>
#include <fmt/format.h>

namespace Orvn {

namespace {
// Two digits at least; a negative field keeps its sign in front ("-01").
std::string TwoDigits(int64_t field) {
  return field < 0 ? fmt::format("-{:02}", -field) : fmt::format("{:02}", field);
}
}  // namespace

std::string TextFormatterUTmeSpan::HoursMinutesSeconds(const TimeSpan& span) {
  int64_t ticks = span.Ticks();
  int64_t hours = ticks / TimeSpan::TicksPerHour % 24;
  int64_t minutes = ticks / TimeSpan::TicksPerMinute % 60;
  int64_t seconds = ticks / TimeSpan::TicksPerSecond % 60;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace Orvn
