#pragma once
// The culture that date-times and numbers are written and read in.
//
// The general date-time text is the short date followed by the long time. The
// invariant culture (the default) writes "MM/dd/yyyy HH:mm:ss", e.g.
// "12/24/2021 18:05:09", and "." as the decimal separator. To use another,
// describe it and make it current:
//
//   Culture::SetCurrent(Culture{.name = "de", .dateOrder = Culture::DateOrder::DayMonthYear,
//                               .dateSeparator = '.', .decimalSeparator = ','});
//
// A culture reads back exactly what it writes; text in another culture's
// pattern may not parse, and then callers fall back to their default.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/DateTime.h"

namespace Orvn {

struct Culture {
  enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

  std::string name = "invariant";
  DateOrder dateOrder = DateOrder::MonthDayYear;
  char dateSeparator = '/';
  char timeSeparator = ':';
  char decimalSeparator = '.';

  static const Culture& Invariant();
  static const Culture& Current();
  static void SetCurrent(Culture culture);

  std::string FormatDateTime(const DateTime& value) const;
  // The date and, optionally, the time in this culture's pattern (one or two
  // digits for fields other than the year); nullopt for anything else.
  std::optional<DateTime> ParseDateTime(std::string_view text) const;

  // The shortest text that reads back as the same double.
  std::string FormatNumber(double value) const;
  std::optional<double> ParseNumber(std::string_view text) const;
};

}  // namespace Orvn
