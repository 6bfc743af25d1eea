#pragma once
// A signed length of time in ticks of 100 ns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvn {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  static TimeSpan FromSeconds(double seconds) { return TimeSpan(static_cast<int64_t>(seconds * TicksPerSecond)); }

  constexpr int64_t Ticks() const { return ticks_; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

  // The invariant form [-][d.]hh:mm:ss[.fffffff]: days and the fraction only when not zero.
  std::string ToString() const;
  // Reads the form ToString writes (hours 0-23, minutes and seconds 0-59, 1 to 7 fraction digits).
  static std::optional<TimeSpan> Parse(std::string_view text);

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }

 private:
  int64_t ticks_ = 0;
};

}  // namespace Orvn
