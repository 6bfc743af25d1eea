/*
 * Connects each typed preference to the store: LoadPref fills value from the entry under key,
 * SavePref writes it back and flushes. Loads assign value directly instead of calling the Value
 * setter, so no observer runs and no save follows. Doubles and dates are kept as text and go
 * through the current culture in both directions.
 */
#include "game/core/ObservablePref.h"

#include "engine/core/Log.h"
#include "game/core/Culture.h"

namespace Orvn {

void ObservablePrefInt::LoadPref() { value = Store().GetInt(key, defaultValue); }
void ObservablePrefInt::SavePref() {
  Store().SetInt(key, value);
  Store().Flush();
}

void ObservablePrefBool::LoadPref() { value = Store().GetInt(key, defaultValue ? 1 : 0) == 1; }
void ObservablePrefBool::SavePref() {
  Store().SetInt(key, value ? 1 : 0);
  Store().Flush();
}

void ObservablePrefFloat::LoadPref() { value = Store().GetFloat(key, defaultValue); }
void ObservablePrefFloat::SavePref() {
  Store().SetFloat(key, value);
  Store().Flush();
}

void ObservablePrefString::LoadPref() { value = Store().GetString(key, defaultValue); }
void ObservablePrefString::SavePref() {
  Store().SetString(key, value);
  Store().Flush();
}

void ObservablePrefDouble::LoadPref() {
  const Culture& culture = Culture::Current();
  // The entry is text, so the default is offered as text too and then parsed like a stored number.
  std::string text = Store().GetString(key, culture.FormatNumber(defaultValue));
  value = culture.ParseNumber(text).value_or(defaultValue);
}
void ObservablePrefDouble::SavePref() {
  Store().SetString(key, Culture::Current().FormatNumber(value));
  Store().Flush();
}

void ObservablePrefDateTime::LoadPref() { value = GetDate(key, defaultValue); }
void ObservablePrefDateTime::SavePref() {
  SetDate(key, value);
  Store().Flush();
}

DateTime ObservablePrefDateTime::GetDate(const std::string& key, DateTime defValue) {
  const Culture& culture = Culture::Current();
  // Converted to universal time so that the fallback text has the same form as a stored entry.
  std::string text = Store().GetString(key, culture.FormatDateTime(defValue.ToUniversalTime()));
  // Empty text skips the parser and takes the default.
  std::optional<DateTime> parsed = text.empty() ? std::nullopt : culture.ParseDateTime(text);
  return parsed.value_or(defValue).ToLocalTime();
}

void ObservablePrefDateTime::SetDate(const std::string& key, DateTime value) {
  engine::Log::Debug("Setting date " + value.ToString());
  Store().SetString(key, Culture::Current().FormatDateTime(value.ToUniversalTime()));
}

}  // namespace Orvn
