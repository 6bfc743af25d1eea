/*
 * Loads key-value pairs from a JSON file, keeps those that match the game's table and serves them
 * through the typed Get methods. Loading runs from FromSetting to FromFile to FromJson, and each
 * stage that fails returns a source without values, so callers need no error handling. Install
 * passes the finished source to DynamicVariable, from where DVR reads it. It has to run before the
 * first DVR::Values(), which fixes the values for the session.
 */
#include "game/services/RemoteConfigSource.h"

#include <fstream>
#include <sstream>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "game/services/DynamicVariable.h"

namespace {

using nlohmann::json;

void Warn(std::string_view message) { engine::Log::Warning(engine::Log::Line("RemoteConfigSource", message)); }

const char* Expected(RemoteValueType type) {
  switch (type) {
    case RemoteValueType::Integer: return "an integer";
    case RemoteValueType::Boolean: return "true or false";
    case RemoteValueType::String: return "a string";
    case RemoteValueType::Float: return "a number";
  }
  return "a value";
}

// Integers pass as Float, so 35 is accepted where 35.0 is the default, but 7.0 does not pass as
// Integer. The JSON library holds non-negative integers as unsigned, which is why
// 9223372036854775808 has to be refused explicitly.
bool Fits(RemoteValueType type, const json& value) {
  switch (type) {
    case RemoteValueType::Integer:
      // Unsigned values above the signed 64-bit range do not fit.
      return value.is_number_integer() && !(value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX);
    case RemoteValueType::Boolean: return value.is_boolean();
    case RemoteValueType::String: return value.is_string();
    case RemoteValueType::Float: return value.is_number();
  }
  return false;
}

// The map's std::less<> comparator allows lookup by string_view without building a std::string.
// The returned pointer refers into the map and must not outlive it.
const json* Find(const std::map<std::string, json, std::less<>>& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

}  // namespace

RemoteConfigSource RemoteConfigSource::FromJson(const json& document, std::string origin,
                                                const std::vector<RemoteKey>& known) {
  RemoteConfigSource source;
  source.origin_ = std::move(origin);
  if (!document.is_object()) {
    Warn(fmt::format("{}: expected an object of key to value, found {}; built-in defaults apply", source.origin_,
                     document.type_name()));
    return source;
  }
  for (const auto& [key, value] : document.items()) {
    const RemoteKey* entry = nullptr;
    for (const RemoteKey& k : known) {
      // Names must match exactly, including prefix and case.
      if (k.key == key) entry = &k;
    }
    if (entry == nullptr) {
      Warn(fmt::format("{}: key \"{}\" is not a remote value of this game; ignored", source.origin_, key));
      continue;
    }
    if (!Fits(entry->type, value)) {
      Warn(fmt::format("{}: key \"{}\": expected {}, found {} {}; the default applies", source.origin_, key,
                       Expected(entry->type), value.type_name(), value.dump()));
      // Rejection is per key: the remaining entries of the document are still examined.
      continue;
    }
    source.values_.emplace(key, value);
  }
  return source;
}

RemoteConfigSource RemoteConfigSource::FromFile(const std::filesystem::path& file, const std::vector<RemoteKey>& known) {
  const std::string name = file.string();
  engine::FileText::Result text = engine::FileText::Read(file);
  // A missing file and a failed read are handled alike; the reason appears in parentheses only if
  // the reader gave one.
  if (!text.exists || !text.error.empty()) {
    Warn(fmt::format("{}: cannot be read{}; built-in defaults apply", name, text.error.empty() ? "" : " (" + text.error + ")"));
    RemoteConfigSource source;
    // The origin still names the file although no value came from it, so Origin() tells which file
    // was tried.
    source.origin_ = name;
    return source;
  }
  json document;
  std::string error;
  if (!engine::FileText::ParseJson(text.contents, document, error)) {
    Warn(fmt::format("{}: not valid JSON ({}); built-in defaults apply", name, error));
    RemoteConfigSource source;
    source.origin_ = name;
    return source;
  }
  return FromJson(document, name, known);
}

RemoteConfigSource RemoteConfigSource::FromSetting(std::string_view setting, const std::filesystem::path& contentDir) {
  // The word is tested before paths are, so a file that is really called "none" must be given as
  // "./none".
  if (setting == None) return RemoteConfigSource{};
  if (setting.empty()) return FromFile(contentDir / ShippedFile);
  return FromFile(std::filesystem::path(setting));
}

void RemoteConfigSource::Install(std::string_view setting, const std::filesystem::path& contentDir) {
  DynamicVariable::SetSource(std::make_shared<const RemoteConfigSource>(FromSetting(setting, contentDir)));
}

int64_t RemoteConfigSource::Get(std::string_view key, int64_t defaultValue) const {
  const json* v = Find(values_, key);
  // The type is tested again because the caller's type need not be the one checked at load. A
  // Float key may hold an integer too large for int64_t, and asking for it as an integer then
  // gives the default.
  return v && Fits(RemoteValueType::Integer, *v) ? v->get<int64_t>() : defaultValue;
}

bool RemoteConfigSource::Get(std::string_view key, bool defaultValue) const {
  const json* v = Find(values_, key);
  return v && v->is_boolean() ? v->get<bool>() : defaultValue;
}

std::string RemoteConfigSource::Get(std::string_view key, const std::string& defaultValue) const {
  const json* v = Find(values_, key);
  return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

double RemoteConfigSource::Get(std::string_view key, double defaultValue) const {
  const json* v = Find(values_, key);
  // A value written as an integer is converted, so 35 comes back as 35.0.
  return v && v->is_number() ? v->get<double>() : defaultValue;
}
