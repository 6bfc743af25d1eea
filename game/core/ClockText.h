#pragma once
// The text forms of the game clock that a tester types: an instant in local time
// ("2027-02-14T19:59:00", "2027-02-14 19:59", "2027-02-14"; a trailing "Z" or
// "+01:00" makes it absolute) and a shift ("+1d", "-2h", "+90s", "+1d12h30m").
// Instants are microseconds since 1970-01-01 00:00:00 UTC, as engine::WallClock keeps them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvn {

// None when the text is not such an instant or names no real date and time (a 31 April).
std::optional<int64_t> ParseClockInstant(std::string_view text);
// None when the text is not a signed shift.
std::optional<int64_t> ParseClockShift(std::string_view text);
// The local date and time, "2027-02-14T19:59:00"; throws std::out_of_range for an instant
// that IsShownInstant refuses.
std::string FormatClockInstant(int64_t unixMicros);
// Whether the game's dates hold the instant: its local time within 0001-01-01 to 9999-12-31.
bool IsShownInstant(int64_t unixMicros);

}  // namespace Orvn
