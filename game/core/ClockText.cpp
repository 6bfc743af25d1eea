/*
 * Converts typed clock text to microseconds and back. The parsers move a cursor from left to right
 * and give none as soon as a piece does not fit or text is left over. Instants go through DateTime
 * for the calendar and the local zone, and are then checked with IsShownInstant; shifts are plain
 * sums of fixed-length units and never touch the calendar.
 */
#include "game/core/ClockText.h"

#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/DateTime.h"

namespace Orvn {

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
// Bounds a shift before it is scaled: 316,224,000,000 seconds become about 3.2e17 microseconds,
// well inside int64_t.
constexpr int64_t kMaxShiftSeconds = int64_t{10'000} * 366 * 86400;

// Reads exactly `digits` digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// A tick is 100 nanoseconds, so ten make a microsecond.
int64_t ToUnixMicros(const DateTime& utc) { return (utc.Ticks() - DateTime::UnixEpochTicks) / 10; }

}  // namespace

std::optional<int64_t> ParseClockInstant(std::string_view text) {
  // YYYY-MM-DD
  auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  // Once the day has parsed, the text has at least ten characters, so positions 4 and 7 exist.
  // Keep the digit tests first.
  if (!year || !month || !day || text[4] != '-' || text[7] != '-') return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  size_t at = 10;
  if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
    // A time needs both hour and minute, two digits each; only the seconds may be left out.
    auto h = Digits(text, at + 1, 2), m = Digits(text, at + 4, 2);
    if (!h || !m || text[at + 3] != ':') return std::nullopt;
    hour = *h;
    minute = *m;
    at += 6;
    if (at < text.size() && text[at] == ':') {
      auto s = Digits(text, at + 1, 2);
      if (!s) return std::nullopt;
      second = *s;
      at += 3;
    }
  }
  // An explicit zone: universal time, or an offset east of it.
  std::optional<int64_t> offsetSeconds;
  if (at < text.size() && text[at] == 'Z') {
    offsetSeconds = 0;
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const int sign = text[at] == '-' ? -1 : 1;
    auto oh = Digits(text, at + 1, 2);
    if (!oh) return std::nullopt;
    size_t next = at + 3;
    // The colon is optional: "+0100" and "+01:00" mean the same.
    if (next < text.size() && text[next] == ':') ++next;
    auto om = Digits(text, next, 2);
    if (!om || *oh > 23 || *om > 59) return std::nullopt;
    // Kept as seconds east and subtracted later: "12:00-01:00" gives -3600, so the instant is
    // 13:00 universal time.
    offsetSeconds = sign * (*oh * 3600 + *om * 60);
    at = next + 2;
  }
  if (at != text.size()) return std::nullopt;
  if (!DateTime::IsValid(*year, *month, *day, hour, minute, second)) return std::nullopt;
  try {
    int64_t instant = 0;
    if (offsetSeconds) {
      DateTime wall(*year, *month, *day, hour, minute, second, DateTimeKind::Utc);
      instant = ToUnixMicros(wall) - *offsetSeconds * kMicrosPerSecond;
    } else {
      instant = ToUnixMicros(DateTime(*year, *month, *day, hour, minute, second, DateTimeKind::Local).ToUniversalTime());
    }
    // An offset can carry the first or last day past the dates the game holds.
    if (!IsShownInstant(instant)) return std::nullopt;
    return instant;
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

bool IsShownInstant(int64_t unixMicros) {
  // Compared in microseconds before any conversion, so that a far-out value cannot overflow the
  // tick arithmetic in FormatClockInstant.
  constexpr int64_t kLast = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / 10;
  constexpr int64_t kFirst = -DateTime::UnixEpochTicks / 10;
  if (unixMicros < kFirst || unixMicros > kLast) return false;
  try {
    FormatClockInstant(unixMicros);
    return true;
  } catch (const std::out_of_range&) {
    return false;
  }
}

std::optional<int64_t> ParseClockShift(std::string_view text) {
  // The shortest shift is a sign, one digit and a unit.
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  const int64_t sign = text[0] == '-' ? -1 : 1;
  int64_t total = 0;
  size_t at = 1;
  while (at < text.size()) {
    int64_t amount = 0;
    size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      amount = amount * 10 + (text[at] - '0');
      if (amount > 1'000'000'000) return std::nullopt;  // beyond any date the game can show
      ++at;
    }
    // Refuses a unit without a number and a number without a unit, such as "+90".
    if (at == start || at == text.size()) return std::nullopt;
    int64_t unit = 0;
    switch (text[at]) {
      case 'd': unit = 86400; break;
      case 'h': unit = 3600; break;
      case 'm': unit = 60; break;
      case 's': unit = 1; break;
      default: return std::nullopt;
    }
    // Units may come in any order and repeat. "+1d12h30m" adds 86400, 43200 and 1800 to 131400
    // seconds; the leading sign applies to the whole sum.
    total += amount * unit;
    // Ten thousand years and more is past any date the game can show; the microseconds of
    // much more would not fit.
    if (total > kMaxShiftSeconds) return std::nullopt;
    ++at;
  }
  return sign * total * kMicrosPerSecond;
}

std::string FormatClockInstant(int64_t unixMicros) {
  // Rounds down to the whole second before 1970 too: -1 microsecond becomes second -1, shown as
  // 23:59:59 universal time, where plain division would give 0.
  const int64_t seconds = unixMicros >= 0 ? unixMicros / kMicrosPerSecond : -((-unixMicros + 999'999) / kMicrosPerSecond);
  const DateTime local =
      DateTime::FromTicks(DateTime::UnixEpochTicks + seconds * 10'000'000, DateTimeKind::Utc).ToLocalTime();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", local.Year(), local.Month(), local.Day(), local.Hour(),
                     local.Minute(), local.Second());
}

}  // namespace Orvn
