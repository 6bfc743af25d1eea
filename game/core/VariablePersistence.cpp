/*
 * Moves shared variables between memory and the place they are kept: a Load turns a stored entry
 * into a value and a Save writes one back. The variable's _useGDE flag picks the backend, except
 * for dates, which use the preference store alone. Item-table writes return before the flush,
 * which concerns the preference store only. The default is passed into the read, so an absent
 * entry needs no separate lookup. RejectStoredValue stands apart and reports a stored value that
 * its caller could not accept.
 */
#include "game/core/VariablePersistence.h"

#include "game/core/Culture.h"
#include "game/core/ItemDataFields.h"

#include "engine/core/Log.h"
#include "engine/itemdata/ItemDataTables.h"

namespace Orvn {
namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
ItemDataFields& Tables() { return ItemDataFields::Current(); }

}  // namespace

int StorePersistence<int>::Load(const BaseVariable<int>& v) {
  return v._useGDE ? Tables().GetInt(v._prefKey, v._prefVarKey, v._defaultValue) : Store().GetInt(v._prefKey, v._defaultValue);
}
void StorePersistence<int>::Save(const BaseVariable<int>& v, const int& value) {
  if (v._useGDE) return Tables().SetInt(v._prefKey, v._prefVarKey, value);
  Store().SetInt(v._prefKey, value);
  Store().Flush();
}

float StorePersistence<float>::Load(const BaseVariable<float>& v) {
  return v._useGDE ? Tables().GetFloat(v._prefKey, v._prefVarKey, v._defaultValue)
                   : Store().GetFloat(v._prefKey, v._defaultValue);
}
void StorePersistence<float>::Save(const BaseVariable<float>& v, const float& value) {
  if (v._useGDE) return Tables().SetFloat(v._prefKey, v._prefVarKey, value);
  Store().SetFloat(v._prefKey, value);
  Store().Flush();
}

bool StorePersistence<bool>::Load(const BaseVariable<bool>& v) {
  if (v._useGDE) return Tables().GetBool(v._prefKey, v._prefVarKey, v._defaultValue);
  // The default becomes 1 or 0 so that it can pass through the integer read: with a default of
  // true an absent entry reads 1 and loads true, while a stored 2 loads false.
  return Store().GetInt(v._prefKey, v._defaultValue ? 1 : 0) == 1;
}
void StorePersistence<bool>::Save(const BaseVariable<bool>& v, const bool& value) {
  if (v._useGDE) return Tables().SetBool(v._prefKey, v._prefVarKey, value);
  Store().SetInt(v._prefKey, value ? 1 : 0);
  Store().Flush();
}

std::string StorePersistence<std::string>::Load(const BaseVariable<std::string>& v) {
  return v._useGDE ? Tables().GetString(v._prefKey, v._prefVarKey, v._defaultValue)
                   : Store().GetString(v._prefKey, v._defaultValue);
}
void StorePersistence<std::string>::Save(const BaseVariable<std::string>& v, const std::string& value) {
  if (v._useGDE) return Tables().SetString(v._prefKey, v._prefVarKey, value);
  Store().SetString(v._prefKey, value);
  Store().Flush();
}

UDateTime UDateTimePersistence::Load(const BaseVariable<UDateTime>& v) {
  const Culture& culture = Culture::Current();
  // The default is formatted and parsed like a stored text, so for an absent entry it comes back
  // only as finely as the text can carry it. Text saved under one culture may fail to parse under
  // another, and then the default applies.
  std::string text = Store().GetString(v._prefKey, culture.FormatDateTime(v._defaultValue.dateTime));
  std::optional<DateTime> parsed = text.empty() ? std::nullopt : culture.ParseDateTime(text);
  return parsed ? UDateTime(*parsed) : v._defaultValue;
}

void UDateTimePersistence::Save(const BaseVariable<UDateTime>& v, const UDateTime& value) {
  std::string text = Culture::Current().FormatDateTime(value.dateTime);
  engine::Log::Debug("Setting date " + text);
  Store().SetString(v._prefKey, text);
}

}  // namespace Orvn

namespace Orvn {

void RejectStoredValue(const std::string& variable, const std::string& key, bool itemTables, const std::string& why) {
  // The copy is made before the message is built, since its name ends the line; an empty name
  // leaves that part out.
  const std::string kept = itemTables ? engine::ItemDataTables::Current().KeepCopyAside()
                                      : engine::PreferenceStore::Current().KeepCopyAside();
  engine::Log::Errorf("{}: the stored value of {} (\"{}\") cannot be used: {}; the default applies{}",
                      itemTables ? "Item data tables" : "Preference store", variable, key, why,
                      kept.empty() ? "" : "; the file is kept as " + kept);
}

}  // namespace Orvn
