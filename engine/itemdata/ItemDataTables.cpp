/*
 * Keeps records of typed fields in two layers, shipped values and values written at run time,
 * where a written value hides the shipped one. Start-up checks the whole shipped text before
 * storing any of it and throws on a mistake, then lays the saved file over it; a saved file that
 * cannot be read is set aside and the shipped values are used. Reads go through Lookup and writes
 * through Set, which marks the tables dirty, and Save writes only the run-time layer. Records sit
 * in a vector with an index by key, and the two must change together.
 */
#include "engine/itemdata/ItemDataTables.h"

#include <bit>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/SaveFailures.h"
#include "engine/prefs/SaveFormat.h"

// Saved-values file: {"version": 1, "records": [{"key": "<key>", "schema": "<schema>",
//   "fields": {"<field>": {"<type>": <value>}, ...}}, ...]}. Values carry their type because
// records made at run time have no declared schema; floats are encoded by SaveFormat.

namespace engine {
namespace {

using json = nlohmann::json;

constexpr const char* kSavedFileName = "itemdata.json";
constexpr int kVersion = 1;

// A function-local slot is ready whenever it is first asked for, even during the start-up of other
// statics.
ItemDataTables*& CurrentSlot() {
  static ItemDataTables* current = nullptr;
  return current;
}

// The order ties three things together: a position here is cast to FieldType, and FieldType is
// also the index of the alternative in Value. "int[]" at position 4 must therefore be IntList and
// the fifth alternative. The names are also written into saved files, so changing one makes older
// files unreadable.
constexpr std::string_view kTypeNames[] = {"int", "float", "bool", "text", "int[]", "float[]", "bool[]", "text[]"};

std::optional<FieldType> FieldTypeFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kTypeNames); ++i)
    if (kTypeNames[i] == name) return static_cast<FieldType>(i);
  return std::nullopt;
}

// Relies on Value listing its alternatives in the order of FieldType.
FieldType TypeOf(const ItemDataTables::Value& v) { return static_cast<FieldType>(v.index()); }

std::string_view Expected(FieldType type) {
  switch (type) {
    case FieldType::Int: return "a whole number (32-bit)";
    case FieldType::Float: return "a number";
    case FieldType::Bool: return "true or false";
    case FieldType::Text: return "a string";
    case FieldType::IntList: return "a list of whole numbers (32-bit)";
    case FieldType::FloatList: return "a list of numbers";
    case FieldType::BoolList: return "a list of true/false";
    case FieldType::TextList: return "a list of strings";
  }
  return "?";
}

bool ReadInt(const json& j, int& out) {
  if (!j.is_number_integer()) return false;
  // The JSON library keeps non-negative parsed integers as unsigned. Testing them as uint64_t
  // stops a huge value from wrapping: 18446744073709551615 read as int64_t would be -1 and pass.
  // 2147483647 is accepted and 2147483648 refused.
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) return false;
  } else if (j.get<int64_t>() < std::numeric_limits<int>::min() || j.get<int64_t>() > std::numeric_limits<int>::max()) {
    return false;
  }
  out = static_cast<int>(j.get<int64_t>());
  return true;
}

// Shipped floats must be plain numbers; saved ones may be non-finite bit patterns.
bool ReadFloat(const json& j, float& out, bool allowBits) {
  if (!allowBits && !j.is_number()) return false;
  return SaveFormat::FloatFromJson(j, out);
}

bool ReadText(const json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

// One bad element fails the whole list and may leave out partly filled, so callers pass a
// temporary, as Assign does.
template <typename T, typename F>
bool ReadList(const json& j, std::vector<T>& out, F readOne) {
  if (!j.is_array()) return false;
  out.clear();
  out.reserve(j.size());
  for (const json& e : j) {
    T v{};
    if (!readOne(e, v)) return false;
    out.push_back(std::move(v));
  }
  return true;
}

// Reads into a local and stores it only on success, so a failed read leaves out unchanged. T
// decides which alternative the variant holds, and with it the field's type.
template <typename T, typename F>
bool Assign(const json& j, ItemDataTables::Value& out, F read) {
  T v{};
  if (!read(j, v)) return false;
  out = std::move(v);
  return true;
}

template <typename T, typename F>
bool AssignList(const json& j, ItemDataTables::Value& out, F readOne) {
  return Assign<std::vector<T>>(j, out, [&](const json& list, std::vector<T>& v) { return ReadList(list, v, readOne); });
}

// The declared or tagged type picks the reader; the JSON is not used to guess it. The number 3
// becomes a float for a Float field and an int for an Int field. allowBits is false for shipped
// data and true for saved data, and it also applies to each element of a float list.
bool ReadValue(FieldType type, const json& j, ItemDataTables::Value& out, bool allowBits) {
  auto readFloat = [allowBits](const json& e, float& v) { return ReadFloat(e, v, allowBits); };
  auto readBool = [](const json& e, bool& v) {
    if (!e.is_boolean()) return false;
    v = e.get<bool>();
    return true;
  };
  switch (type) {
    case FieldType::Int: return Assign<int>(j, out, ReadInt);
    case FieldType::Float: return Assign<float>(j, out, readFloat);
    case FieldType::Bool: return Assign<bool>(j, out, readBool);
    case FieldType::Text: return Assign<std::string>(j, out, ReadText);
    case FieldType::IntList: return AssignList<int>(j, out, ReadInt);
    case FieldType::FloatList: return AssignList<float>(j, out, readFloat);
    case FieldType::BoolList: return AssignList<bool>(j, out, readBool);
    case FieldType::TextList: return AssignList<std::string>(j, out, ReadText);
  }
  return false;
}

json ValueToJson(const ItemDataTables::Value& value) {
  return std::visit(
      [](const auto& v) -> json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float>) {
          return SaveFormat::FloatToJson(v);
        } else if constexpr (std::is_same_v<T, std::vector<float>>) {
          // Converted one by one so that each element gets the same encoding as a single float.
          json list = json::array();
          for (float f : v) list.push_back(SaveFormat::FloatToJson(f));
          return list;
        } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
          // std::vector<bool> yields proxy objects, not bools, so each element is turned into a
          // real bool first.
          json list = json::array();
          for (bool b : v) list.push_back(b);
          return list;
        } else {
          return v;
        }
      },
      value);
}

// Floats compare by their bits, so a write of -0 over 0 or of a NaN is still seen.
bool SameValue(const ItemDataTables::Value& a, const ItemDataTables::Value& b) {
  // A differing index is a change of type, which can happen in a record whose schema is not
  // declared. Past this line both sides hold the same alternative, so the std::get calls on b
  // cannot throw.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  if (const auto* la = std::get_if<std::vector<float>>(&a)) {
    const auto& lb = std::get<std::vector<float>>(b);
    if (la->size() != lb.size()) return false;
    for (size_t i = 0; i < la->size(); ++i)
      if (std::bit_cast<uint32_t>((*la)[i]) != std::bit_cast<uint32_t>(lb[i])) return false;
    return true;
  }
  return a == b;
}

// dump() throws on text that is not valid UTF-8, so Set uses this to refuse such text before it
// can make a later Save fail. Values other than strings always pass.
bool IsUtf8Value(const ItemDataTables::Value& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return SaveFormat::IsValidUtf8(*s);
  if (const auto* l = std::get_if<std::vector<std::string>>(&value)) {
    for (const auto& s : *l)
      if (!SaveFormat::IsValidUtf8(s)) return false;
  }
  return true;
}

std::string Describe(const json& j) {
  std::string text = j.dump();
  // Keeps messages short: the cut text is 37 bytes plus three dots, 40 in all.
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

}  // namespace

std::string_view FieldTypeName(FieldType type) { return kTypeNames[static_cast<size_t>(type)]; }

ItemDataTables::~ItemDataTables() {
  // Clears the slot only if it still points here, so destroying one set of tables does not unhook
  // another that has since become current.
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
  if (dirty_) Save();
}

ItemDataTables& ItemDataTables::Current() {
  // The fallback starts with no records, so until SetCurrent is called getters return their
  // defaults and setters log that the record is missing.
  static ItemDataTables empty;
  ItemDataTables* current = CurrentSlot();
  return current ? *current : empty;
}

// Stores the pointer without taking ownership; the destructor takes it out of the slot again.
void ItemDataTables::SetCurrent(ItemDataTables* tables) { CurrentSlot() = tables; }

void ItemDataTables::Init(const std::filesystem::path& shippedFile, const std::filesystem::path& dataFolder) {
  // A second call does nothing, not even read the file, so values already written are not
  // disturbed.
  if (initialized_) return;
  AtomicFile::ReadResult read = AtomicFile::Read(shippedFile, FileText::kDefaultLimit);
  // A missing or unreadable shipped file throws, unlike the saved file, because there is nothing
  // to fall back on.
  if (!read.exists) throw ItemDataError(fmt::format("{}: the item data file is missing", shippedFile.string()));
  if (!read.error.empty()) throw ItemDataError(fmt::format("{}: {}", shippedFile.string(), read.error));
  InitFromText(read.contents, shippedFile.string(), dataFolder);
}

void ItemDataTables::InitFromText(std::string_view shippedText, std::string_view sourceName,
                                  const std::filesystem::path& dataFolder) {
  if (initialized_) return;
  const std::string source(sourceName);
  // Shipped data goes first: LoadSaved compares saved records with the shipped records and
  // schemas. If this throws, initialized_ stays false and the call can be repeated.
  LoadShipped(shippedText, source);
  // With an empty folder savedFile_ stays empty, and Save then returns true without writing, so
  // the tables live in memory only.
  if (!dataFolder.empty()) {
    savedFile_ = dataFolder / kSavedFileName;
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    // Only logged: the shipped values still work, and Save tries to create the folder again.
    if (ec) Log::Errorf("Item data tables: cannot create the data folder {} ({})", dataFolder.string(), ec.message());
    LoadSaved();
  }
  initialized_ = true;
  Log::Debugf("Item data tables: read {} from {}", records_.size() == 1 ? "1 record" : fmt::format("{} records", records_.size()), source);
}

// Everything is built in locals and moved into the members at the end, so a throw on the last
// record leaves the tables as they were. Every problem is reported with the source and the place
// in it.
void ItemDataTables::LoadShipped(std::string_view text, const std::string& source) {
  auto fail = [&source](std::string_view where, std::string_view what) -> ItemDataError {
    return ItemDataError(fmt::format("{}: {}: {}", source, where, what));
  };
  json root;
  if (std::string error; !FileText::ParseJson(text, root, error))
    throw ItemDataError(fmt::format("{}: not valid JSON ({})", source, error));
  if (!root.is_object()) throw ItemDataError(fmt::format("{}: expected an object with \"schemas\" and \"records\"", source));
  // The version may be left out, but one that is given must match.
  if (root.contains("version") && root["version"] != kVersion)
    throw fail("\"version\"", fmt::format("unknown version {} (expected {})", root["version"].dump(), kVersion));
  // Unknown names are refused so that a misspelled section is reported, not silently skipped.
  for (const auto& [name, _] : root.items())
    if (name != "version" && name != "schemas" && name != "records") throw fail(fmt::format("\"{}\"", name), "unknown section");

  std::map<std::string, Schema, std::less<>> schemas;
  if (root.contains("schemas")) {
    const json& all = root["schemas"];
    if (!all.is_object()) throw fail("\"schemas\"", "expected an object of schemas");
    for (auto it = all.begin(); it != all.end(); ++it) {
      const std::string where = fmt::format("schema \"{}\"", it.key());
      if (!it.value().is_object()) throw fail(where, "expected an object of field types");
      // Creates the entry even when the schema lists no fields, so records may still name it.
      Schema& schema = schemas[it.key()];
      for (auto f = it.value().begin(); f != it.value().end(); ++f) {
        auto type = f.value().is_string() ? FieldTypeFromName(f.value().get_ref<const std::string&>()) : std::nullopt;
        if (!type)
          throw fail(fmt::format("{} field \"{}\"", where, f.key()),
                     fmt::format("expected a type name (int, float, bool, text, int[], float[], bool[], text[]), got {}",
                                 Describe(f.value())));
        schema[f.key()] = *type;
      }
    }
  }

  std::vector<Record> records;
  std::map<std::string, size_t, std::less<>> index;
  if (root.contains("records")) {
    const json& all = root["records"];
    if (!all.is_array()) throw fail("\"records\"", "expected a list of records");
    for (size_t i = 0; i < all.size(); ++i) {
      const json& r = all[i];
      // The position, counted from 1, names the record until its key is known; later messages use
      // the key.
      std::string where = fmt::format("record #{}", i + 1);
      if (!r.is_object()) throw fail(where, "expected an object with \"key\", \"schema\" and \"fields\"");
      if (!r.contains("key") || !r["key"].is_string() || r["key"].get_ref<const std::string&>().empty())
        throw fail(where, "\"key\" must be a non-empty string");
      Record record;
      record.key = r["key"].get<std::string>();
      where = fmt::format("record \"{}\"", record.key);
      // index holds the keys seen so far, so the second record with the same key fails and not the
      // first.
      if (index.count(record.key)) throw fail(where, "the key is used by an earlier record");
      for (const auto& [name, _] : r.items())
        if (name != "key" && name != "schema" && name != "fields")
          throw fail(fmt::format("{} \"{}\"", where, name), "unknown entry (expected \"key\", \"schema\", \"fields\")");
      if (!r.contains("schema") || !r["schema"].is_string()) throw fail(where, "\"schema\" must be a string");
      record.schema = r["schema"].get<std::string>();
      auto schema = schemas.find(record.schema);
      if (schema == schemas.end()) throw fail(where, fmt::format("schema \"{}\" is not declared", record.schema));
      // Fields may be left out, as a whole or one by one. A declared field with no value has no
      // entry, and reading it gives the caller's default.
      if (r.contains("fields")) {
        const json& fields = r["fields"];
        if (!fields.is_object()) throw fail(where, "\"fields\" must be an object");
        for (auto f = fields.begin(); f != fields.end(); ++f) {
          // Named only for a message: a boot reads every shipped field.
          auto fieldWhere = [&] { return fmt::format("{} field \"{}\"", where, f.key()); };
          auto declared = schema->second.find(f.key());
          if (declared == schema->second.end())
            throw fail(fieldWhere(), fmt::format("schema \"{}\" has no such field", record.schema));
          Value value;
          // The declared type drives the read, so a quoted "5" in an int field stops the load.
          if (!ReadValue(declared->second, f.value(), value, false))
            throw fail(fieldWhere(), fmt::format("expected {}, got {}", Expected(declared->second), Describe(f.value())));
          record.shipped.emplace(f.key(), std::move(value));
        }
      }
      // Taken before the push, so the size is the position the record is about to get. The key
      // must also be copied here, before the record is moved away.
      index.emplace(record.key, records.size());
      records.push_back(std::move(record));
    }
  }
  schemas_ = std::move(schemas);
  records_ = std::move(records);
  index_ = std::move(index);
}

// Returns an empty string when the text is good, otherwise the first problem found. It changes
// nothing in the tables and fills only the two output containers, so the caller can drop a
// half-read file whole. saved gets an entry for each record, and created gets those the shipped
// data does not have.
std::string ItemDataTables::ParseSaved(
    std::string_view text, std::vector<Record>& created,
    std::map<std::string, std::map<std::string, Value, std::less<>>, std::less<>>& saved) const {
  json root;
  if (std::string error; !FileText::ParseJson(text, root, error)) return fmt::format("not valid JSON ({})", error);
  if (!root.is_object() || !root.contains("records") || !root["records"].is_array())
    return "expected an object with a \"records\" list";
  if (root.contains("version") && root["version"] != kVersion)
    return fmt::format("unknown version {} (expected {})", root["version"].dump(), kVersion);
  const json& all = root["records"];
  for (size_t i = 0; i < all.size(); ++i) {
    const json& r = all[i];
    if (!r.is_object() || !r.contains("key") || !r["key"].is_string() || !r.contains("schema") ||
        !r["schema"].is_string() || (r.contains("fields") && !r["fields"].is_object()))
      return fmt::format("record #{}: expected an object with \"key\", \"schema\" and \"fields\"", i + 1);
    const std::string key = r["key"].get<std::string>();
    const std::string schema = r["schema"].get<std::string>();
    if (key.empty()) return fmt::format("record #{}: empty key", i + 1);
    // Works because each record read adds an entry to saved, even one without fields.
    if (saved.count(key)) return fmt::format("record \"{}\": listed twice", key);
    const Record* shipped = Find(key);
    // A record that changed schema would bring values of another shape, so the whole file is
    // turned down.
    if (shipped && shipped->schema != schema)
      return fmt::format("record \"{}\": schema \"{}\" differs from the shipped \"{}\"", key, schema, shipped->schema);
    auto& fields = saved[key];
    if (r.contains("fields")) {
      for (auto f = r["fields"].begin(); f != r["fields"].end(); ++f) {
        const json& tagged = f.value();
        std::optional<FieldType> type;
        // A field must be an object with exactly one member, whose name is the type, such as
        // {"int": 3}. If it is not, type stays empty and the test below stops before it reads from
        // begin().
        if (tagged.is_object() && tagged.size() == 1) type = FieldTypeFromName(tagged.begin().key());
        Value value;
        if (!type || !ReadValue(*type, tagged.begin().value(), value, true))
          return fmt::format("record \"{}\" field \"{}\": expected {{\"<type>\": <value>}}, got {}", key, f.key(),
                             Describe(tagged));
        // DeclaredType is empty when the schema or the field is not declared, and the value is
        // then kept with the type it carries. Only a declared type that differs fails the file.
        if (auto declared = DeclaredType(schema, f.key()); declared && *declared != *type)
          return fmt::format("record \"{}\" field \"{}\": holds {} but the schema declares {}", key, f.key(),
                             FieldTypeName(*type), FieldTypeName(*declared));
        fields.emplace(f.key(), std::move(value));
      }
    }
    // A saved record the shipped data no longer has is kept as a record made at run time.
    if (!shipped) created.push_back(Record{key, schema, true, {}, {}});
  }
  return {};
}

void ItemDataTables::LoadSaved() {
  AtomicFile::RemoveStaleTemps(savedFile_);
  AtomicFile::ReadResult read = AtomicFile::Read(savedFile_);
  // No saved file is the normal state of a first run, so it is not logged.
  if (!read.exists) return;
  std::vector<Record> created;
  std::map<std::string, std::map<std::string, Value, std::less<>>, std::less<>> saved;
  std::string problem = read.error.empty() ? ParseSaved(read.contents, created, saved) : read.error;
  if (problem.empty()) {
    // The new records must be in place before the values are handed out, because the loop below
    // uses the result of Find without a null check. Each key in saved is either shipped or in
    // created.
    for (Record& r : created) {
      index_.emplace(r.key, records_.size());
      records_.push_back(std::move(r));
    }
    // A move is enough because the local map is dropped right after. The loaded values leave
    // dirty_ alone, since they already match the file.
    for (auto& [key, fields] : saved) Find(key)->saved = std::move(fields);
    return;
  }
  std::string moveError;
  // Moving the file away keeps it for later inspection and frees its name, so the next Save can
  // write a new one without destroying the old.
  if (auto aside = AtomicFile::MoveAside(savedFile_, moveError)) {
    Log::Errorf("Item data tables: {} could not be read ({}); kept as {}, starting from the shipped values",
                savedFile_.string(), problem, aside->filename().string());
  } else {
    // The unreadable file is still in place, so Save must not overwrite it; this flag makes each
    // attempt to save changes report a failure.
    keepOffDisk_ = true;
    Log::Errorf("Item data tables: {} could not be read ({}) and {}; starting from the shipped values, nothing will be saved",
                savedFile_.string(), problem, moveError);
  }
}

std::string ItemDataTables::KeepCopyAside() {
  // At most one copy is made per set of tables: later calls return the name of the first. The
  // result is empty when there is no saved file or the copy failed, and a failed copy is tried
  // again on the next call.
  if (savedFile_.empty() || !keptCopy_.empty()) return keptCopy_;
  std::error_code ec;
  if (!std::filesystem::exists(savedFile_, ec)) return {};
  std::string error;
  if (auto copy = AtomicFile::CopyAside(savedFile_, error)) keptCopy_ = copy->filename().string();
  else Log::Errorf("Item data tables: {}", error);
  return keptCopy_;
}

// The pointer leads into records_, so it must not be kept across a call that creates or removes
// records or resets them all.
const ItemDataTables::Record* ItemDataTables::Find(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &records_[it->second];
}

ItemDataTables::Record* ItemDataTables::Find(std::string_view key) {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &records_[it->second];
}

bool ItemDataTables::HasRecord(std::string_view key) const { return Find(key) != nullptr; }

std::string ItemDataTables::SchemaOf(std::string_view key) const {
  const Record* r = Find(key);
  // Unknown keys give an empty string, not an error.
  return r ? r->schema : std::string();
}

// The keys come in the order of records_: shipped ones in file order, then created ones.
std::vector<std::string> ItemDataTables::KeysOfSchema(std::string_view schema) const {
  std::vector<std::string> keys;
  for (const Record& r : records_)
    if (r.schema == schema) keys.push_back(r.key);
  return keys;
}

std::optional<FieldType> ItemDataTables::DeclaredType(std::string_view schema, std::string_view field) const {
  auto s = schemas_.find(schema);
  if (s == schemas_.end()) return std::nullopt;
  auto f = s->second.find(field);
  if (f == s->second.end()) return std::nullopt;
  return f->second;
}

// Asking again for an existing record with the same schema succeeds and changes nothing, so
// callers need not check first. The schema itself need not be declared; such a record takes fields
// of any name and type.
bool ItemDataTables::CreateRecord(std::string_view key, std::string_view schema) {
  if (const Record* existing = Find(key)) {
    if (existing->schema == schema) return true;
    Log::Errorf("Item data tables: cannot create \"{}\" of schema \"{}\": it exists with schema \"{}\"", key, schema,
                existing->schema);
    return false;
  }
  // Checked up front because the key and schema go into the saved JSON, which cannot hold invalid
  // UTF-8, and ParseSaved rejects a file that has an empty key.
  if (key.empty() || !SaveFormat::IsValidUtf8(key) || !SaveFormat::IsValidUtf8(schema)) {
    Log::Errorf("Item data tables: refused a record key or schema that is empty or not UTF-8");
    return false;
  }
  index_.emplace(std::string(key), records_.size());
  records_.push_back(Record{std::string(key), std::string(schema), true, {}, {}});
  // A record with no fields yet is a change too, since Save writes created records even when they
  // are empty.
  dirty_ = true;
  return true;
}

const ItemDataTables::Value* ItemDataTables::Lookup(std::string_view key, std::string_view field) const {
  const Record* r = Find(key);
  if (!r) return nullptr;
  // The written value wins: with 5 shipped and 8 saved the answer is 8, and after ResetRecord it
  // is 5 again.
  if (auto it = r->saved.find(field); it != r->saved.end()) return &it->second;
  if (auto it = r->shipped.find(field); it != r->shipped.end()) return &it->second;
  return nullptr;
}

// Tells whether a value exists, not whether the schema declares the field; a declared field that
// nothing has filled gives false.
bool ItemDataTables::HasField(std::string_view key, std::string_view field) const { return Lookup(key, field) != nullptr; }

template <typename T>
T ItemDataTables::Get(std::string_view key, std::string_view field, T defaultValue) const {
  const Value* v = Lookup(key, field);
  if (!v) return defaultValue;
  // The stored type must match exactly. GetFloat on a field that holds an int returns the default
  // and not the converted number.
  const T* typed = std::get_if<T>(v);
  return typed ? *typed : std::move(defaultValue);
}

int ItemDataTables::GetInt(std::string_view key, std::string_view field, int defaultValue) const {
  return Get(key, field, defaultValue);
}
float ItemDataTables::GetFloat(std::string_view key, std::string_view field, float defaultValue) const {
  return Get(key, field, defaultValue);
}
bool ItemDataTables::GetBool(std::string_view key, std::string_view field, bool defaultValue) const {
  return Get(key, field, defaultValue);
}
std::string ItemDataTables::GetString(std::string_view key, std::string_view field, std::string_view defaultValue) const {
  // The default becomes a std::string so that Get is deduced with the type the variant stores.
  return Get(key, field, std::string(defaultValue));
}
std::vector<int> ItemDataTables::GetIntList(std::string_view key, std::string_view field,
                                            std::vector<int> defaultValue) const {
  return Get(key, field, std::move(defaultValue));
}
std::vector<float> ItemDataTables::GetFloatList(std::string_view key, std::string_view field,
                                                std::vector<float> defaultValue) const {
  return Get(key, field, std::move(defaultValue));
}
std::vector<bool> ItemDataTables::GetBoolList(std::string_view key, std::string_view field,
                                              std::vector<bool> defaultValue) const {
  return Get(key, field, std::move(defaultValue));
}
std::vector<std::string> ItemDataTables::GetStringList(std::string_view key, std::string_view field,
                                                       std::vector<std::string> defaultValue) const {
  return Get(key, field, std::move(defaultValue));
}

// All setters end here. A refused write is logged and leaves the record and dirty_ untouched. Only
// the written layer is changed, so the shipped value stays available for a reset.
void ItemDataTables::Set(std::string_view key, std::string_view field, Value value) {
  Record* r = Find(key);
  if (!r) {
    Log::Errorf("Item data tables: no record \"{}\" to write \"{}\" into", key, field);
    return;
  }
  const FieldType type = TypeOf(value);
  // Records with a declared schema accept only its fields and types. With an undeclared schema
  // this block is skipped, and a later write may even change a field's type.
  if (auto schema = schemas_.find(r->schema); schema != schemas_.end()) {
    auto declared = schema->second.find(field);
    if (declared == schema->second.end()) {
      Log::Errorf("Item data tables: schema \"{}\" has no field \"{}\" (record \"{}\")", r->schema, field, key);
      return;
    }
    if (declared->second != type) {
      Log::Errorf("Item data tables: field \"{}\" of \"{}\" holds {}, refused a {} value", field, key,
                  FieldTypeName(declared->second), FieldTypeName(type));
      return;
    }
  }
  if (field.empty() || !SaveFormat::IsValidUtf8(field) || !IsUtf8Value(value)) {
    Log::Errorf("Item data tables: refused a write to \"{}\" of a field name or text that is empty or not UTF-8", key);
    return;
  }
  // Only the written layer is compared. Writing 5 over a shipped 5 still stores it the first time
  // and marks the tables dirty; writing 5 again changes nothing and avoids a needless save.
  auto it = r->saved.find(field);
  if (it == r->saved.end()) {
    r->saved.emplace(std::string(field), std::move(value));
  } else if (!SameValue(it->second, value)) {
    it->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

// The argument's C++ type picks the alternative in Value, so SetInt on a field declared float is
// refused, even for a whole number.
void ItemDataTables::SetInt(std::string_view key, std::string_view field, int value) { Set(key, field, value); }
void ItemDataTables::SetFloat(std::string_view key, std::string_view field, float value) { Set(key, field, value); }
void ItemDataTables::SetBool(std::string_view key, std::string_view field, bool value) { Set(key, field, value); }
void ItemDataTables::SetString(std::string_view key, std::string_view field, std::string_view value) {
  // A string_view does not convert to std::string implicitly, so the text is copied here.
  Set(key, field, std::string(value));
}
void ItemDataTables::SetIntList(std::string_view key, std::string_view field, std::vector<int> value) {
  Set(key, field, std::move(value));
}
void ItemDataTables::SetFloatList(std::string_view key, std::string_view field, std::vector<float> value) {
  Set(key, field, std::move(value));
}
void ItemDataTables::SetBoolList(std::string_view key, std::string_view field, std::vector<bool> value) {
  Set(key, field, std::move(value));
}
void ItemDataTables::SetStringList(std::string_view key, std::string_view field, std::vector<std::string> value) {
  Set(key, field, std::move(value));
}

void ItemDataTables::ResetRecord(std::string_view key) {
  Record* r = Find(key);
  // Returns early so that resetting an untouched record does not cause a save.
  if (!r || r->saved.empty()) return;
  // A created record stays, but without fields, as it has no shipped values to fall back on.
  r->saved.clear();
  dirty_ = true;
}

// Also true for a record from the saved file that the shipped data does not have.
bool ItemDataTables::IsCreated(std::string_view key) const {
  const Record* r = Find(key);
  return r && r->created;
}

bool ItemDataTables::RemoveCreatedRecord(std::string_view key) {
  auto it = index_.find(key);
  // Shipped records cannot be removed; for them, as for unknown keys, the answer is false.
  if (it == index_.end() || !records_[it->second].created) return false;
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(it->second));
  // Erasing moves every later record down by one, so the stored positions are rebuilt. Removing
  // position 1 of three brings the record at 2 down to 1.
  index_.clear();
  for (size_t i = 0; i < records_.size(); ++i) index_.emplace(records_[i].key, i);
  dirty_ = true;
  return true;
}

// Drops the created records and empties the written layer of the shipped ones, which keep their
// order. The index is rebuilt along the way, since dropped records shift the positions of those
// after them.
void ItemDataTables::ResetAll() {
  bool changed = false;
  std::vector<Record> kept;
  index_.clear();
  for (Record& r : records_) {
    if (r.created) {
      changed = true;
      continue;
    }
    changed |= !r.saved.empty();
    r.saved.clear();
    // The key is copied into the index and the position taken before the next line moves the
    // record away.
    index_.emplace(r.key, kept.size());
    kept.push_back(std::move(r));
  }
  records_ = std::move(kept);
  // Joined with the old value, so a reset that changes nothing does not hide earlier unsaved
  // writes.
  dirty_ |= changed;
}

bool ItemDataTables::Save() {
  // Having nothing to write counts as success. savedFile_ is also empty before initialization, so
  // an early call does nothing.
  if (savedFile_.empty() || !dirty_ || abandoned_) return true;
  if (keepOffDisk_) {
    // Returns false with dirty_ still set, so the changes stay in memory and each later attempt
    // reports again.
    SaveFailures::Report(fmt::format("Item data tables: not saving {}: the unreadable file there could not be moved aside",
                                     savedFile_.string()));
    return false;
  }
  // One record a line: small diffs between saves, easy to read when something goes wrong.
  std::string text = fmt::format("{{\"version\": {}, \"records\": [", kVersion);
  // The first record follows a bare line break and the others a comma, so no comma trails. With no
  // records left the list is still written empty, which keeps values cleared by ResetAll from
  // returning at the next start.
  const char* separator = "\n  ";
  for (const Record& r : records_) {
    // Shipped records without written values are skipped, so they follow the shipped file when it
    // changes. Created records are written even without fields, since nothing else remembers that
    // they exist.
    if (!r.created && r.saved.empty()) continue;
    // An ordered object keeps key, schema and fields in this order; the plain json type would sort
    // them by name.
    nlohmann::ordered_json record = {{"key", r.key}, {"schema", r.schema}, {"fields", nlohmann::ordered_json::object()}};
    // Each value is wrapped with its type name, so level = 3 becomes "level": {"int": 3}, the form
    // ParseSaved reads back.
    for (const auto& [name, value] : r.saved) record["fields"][name] = json{{FieldTypeName(TypeOf(value)), ValueToJson(value)}};
    text += separator;
    separator = ",\n  ";
    text += record.dump();
  }
  text += "\n]}\n";
  std::error_code ec;
  // The folder may have gone since start-up. The error code is not looked at, because a folder
  // that is still missing makes the write below fail and be reported.
  std::filesystem::create_directories(savedFile_.parent_path(), ec);
  std::string error;
  if (!AtomicFile::Write(savedFile_, text, error)) {
    SaveFailures::Report("Item data tables: " + error);
    return false;
  }
  // Cleared only after a successful write, so a failed save is tried again on the next call or in
  // the destructor.
  dirty_ = false;
  return true;
}

}  // namespace engine
