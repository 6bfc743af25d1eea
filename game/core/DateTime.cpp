/*
 * Keeps a date-time as 100-nanosecond ticks from the start of year 1 plus a kind, and works out
 * calendar fields on demand. Construction turns a date into days around 1970 and then ticks; Year,
 * Month and Day go the opposite way. Zone conversions look up the process's offset for an instant
 * and clamp the result into the supported range, so FromTicks does not throw for them.
 */
#include "game/core/DateTime.h"

#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "game/core/Culture.h"

namespace Orvn {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: for 24 December, (153 * 9 + 2) / 5 = 275 days in the full months, plus 23,
  // gives 298.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Each era of 400 years has 146097 days. For 1970-01-01, era 4 and doe 135080 add up to 719468,
  // so the result is 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365: 135080 gives 134991 / 365 = 369.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

// Rounds towards minus infinity, so one tick before 1970 falls on day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Seconds east of universal time in the process's zone at a universal instant.
int64_t OffsetSecondsAt(int64_t utcSeconds) {
  tzset();  // pick up a TZ changed since the last call
  time_t t = static_cast<time_t>(utcSeconds);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return 0;
  return tm.tm_gmtoff;
}

int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
  // The month must be tested before DaysInMonth, which uses it as an array index.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  if (!IsValid(year, month, day, hour, minute, second)) throw std::out_of_range("date-time field out of range");
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  ticks_ = UnixEpochTicks + (days * 86400 + hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("date-time ticks out of range");
  DateTime d;
  d.ticks_ = ticks;
  d.kind_ = kind;
  return d;
}

DateTime DateTime::UtcNow() {
  // Through the game clock, so scripts and tests can move the date.
  int64_t ticks = engine::WallClock::NowUnixMicros() * 10;
  return FromTicks(Clamp(UnixEpochTicks + ticks), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerDay), y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerDay), y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerDay), y, m, d);
  return d;
}

DateTime DateTime::ToUniversalTime() const {
  // Any kind other than Utc is taken as local wall time.
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the instant we are looking for: guess from the wall time, then correct once.
  int64_t wallSeconds = FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
  int64_t offset = OffsetSecondsAt(wallSeconds);
  // Matters near a clock change. Where +1 becomes +2 at 01:00 universal time, wall time 01:30
  // first finds +2; looking again two hours earlier finds +1, giving 00:30.
  int64_t corrected = OffsetSecondsAt(wallSeconds - offset);
  if (corrected != offset) offset = corrected;
  return FromTicks(Clamp(ticks_ - offset * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  // Any kind other than Local is taken as universal time, and the instant is known, so one offset
  // lookup is enough.
  if (kind_ == DateTimeKind::Local) return *this;
  int64_t utcSeconds = FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
  return FromTicks(Clamp(ticks_ + OffsetSecondsAt(utcSeconds) * TimeSpan::TicksPerSecond), DateTimeKind::Local);
}

std::string DateTime::ToString() const { return Culture::Current().FormatDateTime(*this); }

}  // namespace Orvn
