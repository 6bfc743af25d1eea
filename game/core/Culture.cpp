/*
 * Writes and reads date-times and numbers by the separators and field order of a Culture value.
 * One process-wide slot holds the current culture, which DateTime::ToString uses. Parsing consumes
 * the whole text or gives nullopt, so no caller sees a half-read value.
 */
#include "game/core/Culture.h"

#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace Orvn {
namespace {

Culture& CurrentSlot() {
  static Culture current;
  return current;
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture invariant;
  return invariant;
}

// Refers to the slot itself, so a reference kept across SetCurrent shows the new culture.
const Culture& Culture::Current() { return CurrentSlot(); }
void Culture::SetCurrent(Culture culture) { CurrentSlot() = std::move(culture); }

std::string Culture::FormatDateTime(const DateTime& v) const {
  std::string date;
  char s = dateSeparator;
  switch (dateOrder) {
    case DateOrder::MonthDayYear: date = fmt::format("{:02}{}{:02}{}{:04}", v.Month(), s, v.Day(), s, v.Year()); break;
    case DateOrder::DayMonthYear: date = fmt::format("{:02}{}{:02}{}{:04}", v.Day(), s, v.Month(), s, v.Year()); break;
    case DateOrder::YearMonthDay: date = fmt::format("{:04}{}{:02}{}{:02}", v.Year(), s, v.Month(), s, v.Day()); break;
  }
  char t = timeSeparator;
  return fmt::format("{} {:02}{}{:02}{}{:02}", date, v.Hour(), t, v.Minute(), t, v.Second());
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
  size_t i = 0;
  auto skipSpaces = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  // Takes at most maxDigits digits and leaves the cursor after them, even when there are too few;
  // the callers then give up on the whole text.
  auto number = [&](size_t minDigits, size_t maxDigits, int& out) {
    size_t start = i;
    out = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < maxDigits)
      out = out * 10 + (text[i++] - '0');
    return i - start >= minDigits;
  };
  auto separator = [&](char c) { return i < text.size() && text[i] == c ? (++i, true) : false; };

  skipSpaces();
  int a = 0, b = 0, c = 0;
  bool isYmd = dateOrder == DateOrder::YearMonthDay;
  // The fields are read in written order and named afterwards: with day first and '.',
  // "24.12.2021" gives a=24, b=12, c=2021. The year needs exactly four digits, the others one or
  // two.
  if (!number(isYmd ? 4 : 1, isYmd ? 4 : 2, a) || !separator(dateSeparator) || !number(1, 2, b) ||
      !separator(dateSeparator) || !number(isYmd ? 1 : 4, isYmd ? 2 : 4, c)) {
    return std::nullopt;
  }
  int year = 0, month = 0, day = 0;
  switch (dateOrder) {
    case DateOrder::MonthDayYear: month = a, day = b, year = c; break;
    case DateOrder::DayMonthYear: day = a, month = b, year = c; break;
    case DateOrder::YearMonthDay: year = a, month = b, day = c; break;
  }
  int hour = 0, minute = 0, second = 0;
  skipSpaces();
  if (i < text.size()) {
    if (!number(1, 2, hour) || !separator(timeSeparator) || !number(1, 2, minute)) return std::nullopt;
    // Seconds are optional, but a second time separator must be followed by them.
    if (separator(timeSeparator) && !number(1, 2, second)) return std::nullopt;
    skipSpaces();
  }
  if (i != text.size() || !DateTime::IsValid(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::string Culture::FormatNumber(double value) const {
  std::string text = fmt::format("{}", value);
  if (decimalSeparator != '.')
    for (char& ch : text)
      if (ch == '.') ch = decimalSeparator;
  return text;
}

std::optional<double> Culture::ParseNumber(std::string_view text) const {
  std::string s(text);
  // strtod would skip leading white space, so it is refused here.
  if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return std::nullopt;
  if (decimalSeparator != '.') {
    for (char& ch : s) {
      if (ch == '.') return std::nullopt;  // not this culture's separator
      if (ch == decimalSeparator) ch = '.';
    }
  }
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The end must be the end of the string, or trailing text such as the "x" in "1.5x" would be
  // ignored.
  if (end != s.c_str() + s.size() || errno == ERANGE) return std::nullopt;
  return v;
}

}  // namespace Orvn
