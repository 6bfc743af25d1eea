#pragma once
// A date-time kept in asset data as text (_dateTime, the current culture's
// general text). Text that does not parse leaves the minimum date-time; content
// files are stricter and refuse it (see the FieldCodec below).
#include <string>

#include "engine/assets/FieldReader.h"
#include "game/core/DateTime.h"

namespace Orvn {

struct UDateTime {
  DateTime dateTime;
  std::string _dateTime;

  UDateTime() = default;
  UDateTime(DateTime value) : dateTime(value) {}
  operator DateTime() const { return dateTime; }

  void OnBeforeSerialize();
  void OnAfterDeserialize();
  std::string ToString() const { return dateTime.ToString(); }
  bool operator==(const UDateTime& o) const { return dateTime == o.dateTime; }
};

}  // namespace Orvn

template <>
struct engine::FieldCodec<Orvn::UDateTime> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Orvn::UDateTime& out);
};
