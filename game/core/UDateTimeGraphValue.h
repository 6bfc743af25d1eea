#pragma once
// Date-times as flow-graph values, so graph tasks can read and write stored dates
// (a UDateTimeVariable bound by name). A constant is the culture's date-time text.
#include <nlohmann/json.hpp>

#include "engine/flow/ValueTraits.h"
#include "game/core/Culture.h"
#include "game/core/UDateTime.h"

template <>
struct engine::flow::ValueTraits<Orvn::UDateTime> {
  static constexpr const char* Name = "UDateTime";
  static bool FromJson(const nlohmann::json& j, Orvn::UDateTime& out) {
    if (!j.is_string()) return false;
    std::optional<Orvn::DateTime> parsed = Orvn::Culture::Current().ParseDateTime(j.get<std::string>());
    if (!parsed) return false;
    out = Orvn::UDateTime(*parsed);
    return true;
  }
  static std::string ToString(const Orvn::UDateTime& v) { return v.ToString(); }
};
