#pragma once
// A calendar date and time in ticks of 100 ns since 0001-01-01 00:00:00, with a
// kind telling whether it is local time, universal time or unspecified (text
// that was parsed). Two date-times are equal when their ticks are, whatever
// their kinds. Conversions use the process's time zone (TZ), as the device's.
#include <cstdint>
#include <string>

#include "game/core/TimeSpan.h"

namespace Orvn {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Fields out of range (month 13, 31 April, hour 24, ...) throw std::out_of_range.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return FromTicks(MaxTicks); }
  static DateTime Now();
  static DateTime UtcNow();
  static bool IsValid(int year, int month, int day, int hour, int minute, int second);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

  // Unspecified counts as local for ToUniversalTime and as universal for ToLocalTime.
  // Results beyond the representable range stop at its ends.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // The general date-time text of the current culture (see Culture).
  std::string ToString() const;

  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return FromTicks(ticks_ - span.Ticks(), kind_); }
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Orvn
