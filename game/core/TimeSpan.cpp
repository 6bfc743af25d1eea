/*
 * Converts spans to and from invariant text by splitting ticks into fields and recombining them.
 * ToString divides the magnitude and writes the sign once in front. Parse moves one shared index
 * through the text and returns nullopt at the first part that does not fit.
 */
#include "game/core/TimeSpan.h"

#include <fmt/format.h>

#include <cctype>

namespace Orvn {

std::string TimeSpan::ToString() const {
  // Magnitude in unsigned so the most negative span still prints.
  uint64_t t = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  uint64_t days = t / TicksPerDay;
  uint64_t rest = t % TicksPerDay;
  uint64_t h = rest / TicksPerHour, m = rest % TicksPerHour / TicksPerMinute, s = rest % TicksPerMinute / TicksPerSecond;
  uint64_t fraction = rest % TicksPerSecond;
  std::string out = ticks_ < 0 ? "-" : "";
  if (days) out += fmt::format("{}.", days);
  out += fmt::format("{:02}:{:02}:{:02}", h, m, s);
  // Padded to seven digits because the remainder counts ticks: half a second is 5000000, and 1
  // tick prints as .0000001.
  if (fraction) out += fmt::format(".{:07}", fraction);
  return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  size_t i = 0;
  // Reads up to maxDigits and leaves i on the first unread character. Surplus digits are refused
  // by the next check: in 1:234:00 the minutes take 23, then 4 is not a colon.
  auto number = [&](size_t minDigits, size_t maxDigits, uint64_t& out) {
    size_t start = i;
    out = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < maxDigits)
      out = out * 10 + static_cast<uint64_t>(text[i++] - '0');
    return i - start >= minDigits;
  };
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  uint64_t first = 0, days = 0, h = 0, m = 0, s = 0, fraction = 0;
  // Whether this number means days or hours is known only from the next character, hence the wider
  // limit of 8 digits.
  if (!number(1, 8, first)) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    days = first;
    ++i;
    if (!number(1, 2, h)) return std::nullopt;
  } else {
    h = first;
  }
  if (i >= text.size() || text[i++] != ':' || !number(1, 2, m)) return std::nullopt;
  if (i >= text.size() || text[i++] != ':' || !number(1, 2, s)) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    ++i;
    size_t start = i;
    if (!number(1, 7, fraction)) return std::nullopt;
    // Scales a short fraction to ticks: .5 reads as 5 and six multiplications make it 5000000.
    for (size_t digits = i - start; digits < 7; ++digits) fraction *= 10;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size() || h > 23 || m > 59 || s > 59 || days > 10675199) return std::nullopt;
  int64_t ticks = static_cast<int64_t>(days * TicksPerDay + h * TicksPerHour + m * TicksPerMinute + s * TicksPerSecond +
                                       fraction);
  return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace Orvn
