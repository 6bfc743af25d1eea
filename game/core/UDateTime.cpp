/*
 * Keeps a date-time and its stored text in step when serializing, and reads one from JSON content.
 */
#include "game/core/UDateTime.h"

#include "game/core/Culture.h"

namespace Orvn {

void UDateTime::OnBeforeSerialize() { _dateTime = dateTime.ToString(); }

void UDateTime::OnAfterDeserialize() {
  // Unparsable text becomes a default DateTime here, with no error reported.
  dateTime = Culture::Current().ParseDateTime(_dateTime).value_or(DateTime());
}

}  // namespace Orvn

void engine::FieldCodec<Orvn::UDateTime>::Read(const FieldReader& r, const std::string& field, const nlohmann::json& j,
                                               Orvn::UDateTime& out) {
  const Orvn::Culture& culture = Orvn::Culture::Current();
  std::optional<Orvn::DateTime> parsed = j.is_string() ? culture.ParseDateTime(j.get<std::string>()) : std::nullopt;
  // A JSON value that is not a string ends up here too, with the same message. The dereference
  // below needs a parsed value, so Fail must not return.
  if (!parsed) {
    r.Fail(field, fmt::format("a date and time like \"{}\" ({} culture), found {}",
                              culture.FormatDateTime(Orvn::DateTime(2021, 12, 24, 18, 5, 9)), culture.name,
                              FieldReader::Describe(j)));
  }
  out.dateTime = *parsed;
  // Keeps the text as written in the content, not a reformatted copy.
  out._dateTime = j.get<std::string>();
}
