#pragma once
// A time span kept in asset data as invariant text (_timeSpan, [-][d.]hh:mm:ss[.fffffff]).
// Text that does not parse leaves an empty span; content files refuse it.
#include <string>

#include "engine/assets/FieldReader.h"
#include "game/core/TimeSpan.h"

namespace Orvn {

struct UTimeSpan {
  TimeSpan timeSpan;
  std::string _timeSpan;

  UTimeSpan() = default;
  UTimeSpan(TimeSpan value) : timeSpan(value) {}
  operator TimeSpan() const { return timeSpan; }

  void OnBeforeSerialize() { _timeSpan = timeSpan.ToString(); }
  void OnAfterDeserialize() { timeSpan = TimeSpan::Parse(_timeSpan).value_or(TimeSpan()); }
  std::string ToString() const { return timeSpan.ToString(); }
  bool operator==(const UTimeSpan& o) const { return timeSpan == o.timeSpan; }
};

}  // namespace Orvn

template <>
struct engine::FieldCodec<Orvn::UTimeSpan> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Orvn::UTimeSpan& out) {
    std::optional<Orvn::TimeSpan> parsed = j.is_string() ? Orvn::TimeSpan::Parse(j.get<std::string>()) : std::nullopt;
    if (!parsed) r.Fail(field, "a time span like \"1.02:03:04\" ([-][d.]hh:mm:ss[.fffffff]), found " + FieldReader::Describe(j));
    out.timeSpan = *parsed;
    out._timeSpan = j.get<std::string>();
  }
};
