/*
 * Remembers which keys of one JSON object were read and reports bad content as a ContentError.
 * Required and Optional fetch values through Take, and Finish compares the object with what Take
 * noted, so it has to come after the last read. The free functions at the end resolve asset names
 * for the Ref codec through the reader's lookup.
 */
#include "engine/assets/FieldReader.h"

#include <algorithm>

#include "engine/assets/DataAsset.h"

namespace engine {

// Keeps a reference to the object, and taken_ points into it, so the JSON must outlive the reader
// and stay unchanged meanwhile.
FieldReader::FieldReader(const nlohmann::json& object, std::string file, std::string asset, const AssetLookup* lookup,
                         std::string path)
    : object_(object), file_(std::move(file)), asset_(std::move(asset)), lookup_(lookup), path_(std::move(path)) {}

bool FieldReader::Has(std::string_view name) const {
  return object_.is_object() && object_.find(name) != object_.end();
}

const nlohmann::json* FieldReader::Take(std::string_view name) {
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(name);
  if (it == object_.end()) return nullptr;
  // The value's address identifies the field; reading a field twice only adds a harmless
  // duplicate.
  taken_.push_back(&*it);
  return &*it;
}

void FieldReader::Finish() const {
  if (!object_.is_object()) return;
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    // Path adds the parent, so a stray "sped" inside "motor" is reported as "motor.sped".
    if (std::find(taken_.begin(), taken_.end(), &*it) == taken_.end()) Fail(Path(it.key()), "no such field (unknown field)");
  }
}

void FieldReader::Fail(std::string_view field, std::string_view expected) const {
  throw ContentError::At(file_, asset_, field, expected);
}

std::string FieldReader::Describe(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return j.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string: {
      std::string s = j.get<std::string>();
      if (s.size() > 40) s = s.substr(0, 40) + "...";
      return fmt::format("the text \"{}\"", s);
    }
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "the number " + j.dump();
    case nlohmann::json::value_t::array: return fmt::format("an array of {}", j.size());
    case nlohmann::json::value_t::object: return "an object";
    default: return "an unreadable value";
  }
}

std::string AssetKindOrClass(const FieldReader& r, const std::type_info& type) {
  return r.Lookup() ? r.Lookup()->KindName(type) : ShortTypeName(type);
}

DataAsset* FindReferencedAsset(const FieldReader& r, const std::string& field, const std::string& name,
                               const std::type_info& wanted) {
  // Fail throws, so the lookup below is never null.
  if (!r.Lookup()) r.Fail(field, "no asset reference here (nothing to look names up in)");
  DataAsset* found = r.Lookup()->FindAsset(name);
  if (!found) {
    r.Fail(field, fmt::format("the name of a {} asset, but no asset is named \"{}\"", AssetKindOrClass(r, wanted), name));
  }
  // Not null, but its type is still unchecked: the Ref codec casts it and calls FailWrongAssetKind
  // on a mismatch.
  return found;
}

void FailWrongAssetKind(const FieldReader& r, const std::string& field, const DataAsset& found,
                        const std::type_info& wanted) {
  // Lookup is used unchecked because FindReferencedAsset has already failed for a reader without
  // one.
  r.Fail(field, fmt::format("a {} asset, but \"{}\" is a {}", AssetKindOrClass(r, wanted), found.name(),
                            r.Lookup()->KindOf(found)));
}

}  // namespace engine
