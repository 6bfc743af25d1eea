#pragma once
// The item data tables: records by key, each of one schema, with named typed fields.
//
// Shipped values come from a content file (gde_data.json) and are never written; the
// player's values ("saved values") are kept apart in <data folder>/itemdata.json and
// written atomically by Save(). A read takes the saved value, else the shipped value,
// else the caller's default; a field holding another type than asked reads as absent.
//
// Shipped file:
//   {"version": 1,
//    "schemas": {"<schema>": {"<field>": "int" | "float" | "bool" | "text" |
//                                        "int[]" | "float[]" | "bool[]" | "text[]", ...}},
//    "records": [{"key": "<key>", "schema": "<schema>", "fields": {"<field>": <value>, ...}}, ...]}
// Every record's schema and field must be declared and every value of the declared type;
// otherwise loading stops with an ItemDataError naming the file, the record and the field.
// Records keep the file's order (the table order).
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Malformed shipped data: the game cannot start with it.
class ItemDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FieldType { Int, Float, Bool, Text, IntList, FloatList, BoolList, TextList };

class ItemDataTables {
 public:
  // The alternatives follow FieldType's order.
  using Value = std::variant<int, float, bool, std::string, std::vector<int>, std::vector<float>,
                             std::vector<bool>, std::vector<std::string>>;

  // Empty tables that hold nothing until Init; tables without a data folder never save.
  ItemDataTables() = default;
  // Saves pending values; tables that are Current() stop being it.
  ~ItemDataTables();
  ItemDataTables(const ItemDataTables&) = delete;
  ItemDataTables& operator=(const ItemDataTables&) = delete;

  // The tables in use: empty, never-saving tables when none was set.
  static ItemDataTables& Current();
  static void SetCurrent(ItemDataTables* tables);

  // Reads the shipped file, then the saved values of `dataFolder` (none when empty).
  // Only the first call of these two does anything. Throws ItemDataError on a shipped
  // file that is missing or malformed. An unreadable saved-values file is moved aside
  // ("itemdata.json.corrupt-YYYYMMDD-HHMMSS"), one error line says so, and the tables
  // start from the shipped values.
  void Init(const std::filesystem::path& shippedFile, const std::filesystem::path& dataFolder);
  // As Init, with the shipped text given; `sourceName` names it in messages.
  void InitFromText(std::string_view shippedText, std::string_view sourceName,
                    const std::filesystem::path& dataFolder);
  bool IsInitialized() const { return initialized_; }

  bool HasRecord(std::string_view key) const;
  // The record's schema, or empty when there is no such record.
  std::string SchemaOf(std::string_view key) const;
  // Keys of every record of `schema`, in table order (created records last, in creation order).
  std::vector<std::string> KeysOfSchema(std::string_view schema) const;
  // The declared type of a schema's field, if declared.
  std::optional<FieldType> DeclaredType(std::string_view schema, std::string_view field) const;
  // Adds a record that the shipped data does not hold; it is saved with the saved values.
  // False (with an error line) when the key exists already with another schema; true
  // when it exists with this one.
  bool CreateRecord(std::string_view key, std::string_view schema);
  // Whether the record was made at run time (or came back from the saved values), not shipped.
  bool IsCreated(std::string_view key) const;
  // Drops a record made at run time, with its saved values. False for a shipped record or none.
  bool RemoveCreatedRecord(std::string_view key);

  bool HasField(std::string_view key, std::string_view field) const;
  int GetInt(std::string_view key, std::string_view field, int defaultValue = 0) const;
  float GetFloat(std::string_view key, std::string_view field, float defaultValue = 0.0f) const;
  bool GetBool(std::string_view key, std::string_view field, bool defaultValue = false) const;
  std::string GetString(std::string_view key, std::string_view field, std::string_view defaultValue = "") const;
  std::vector<int> GetIntList(std::string_view key, std::string_view field, std::vector<int> defaultValue = {}) const;
  std::vector<float> GetFloatList(std::string_view key, std::string_view field,
                                  std::vector<float> defaultValue = {}) const;
  std::vector<bool> GetBoolList(std::string_view key, std::string_view field, std::vector<bool> defaultValue = {}) const;
  std::vector<std::string> GetStringList(std::string_view key, std::string_view field,
                                         std::vector<std::string> defaultValue = {}) const;

  // Writes a saved value. Refused, with an error line and nothing changed, when the record
  // does not exist, or its schema declares the field with another type or not at all.
  void SetInt(std::string_view key, std::string_view field, int value);
  void SetFloat(std::string_view key, std::string_view field, float value);
  void SetBool(std::string_view key, std::string_view field, bool value);
  void SetString(std::string_view key, std::string_view field, std::string_view value);
  void SetIntList(std::string_view key, std::string_view field, std::vector<int> value);
  void SetFloatList(std::string_view key, std::string_view field, std::vector<float> value);
  void SetBoolList(std::string_view key, std::string_view field, std::vector<bool> value);
  void SetStringList(std::string_view key, std::string_view field, std::vector<std::string> value);

  // Drops the saved values of one record (a created record stays, with no fields).
  void ResetRecord(std::string_view key);
  // Back to the shipped data: every saved value and every created record goes.
  void ResetAll();

  // Writes the saved values when anything changed since the last save. False (with an
  // error line naming the file) when they could not be written; they stay pending.
  bool Save();
  // The process dies here (a kill, a crash): unsaved values are never written, not even by
  // the destructor. What was saved already stays on disk.
  void Abandon() { abandoned_ = true; }
  bool HasUnsavedChanges() const { return dirty_; }
  // Empty for tables without a data folder.
  const std::filesystem::path& SavedValuesPath() const { return savedFile_; }
  // Keeps a copy of the saved values file as it is on disk, once: for a value in it that
  // reads well but cannot be used. The copy's name, or empty (no file, or the copy failed).
  std::string KeepCopyAside();

 private:
  struct Record {
    std::string key;
    std::string schema;
    bool created = false;  // made at run time, not shipped
    std::map<std::string, Value, std::less<>> shipped;
    std::map<std::string, Value, std::less<>> saved;
  };
  using Schema = std::map<std::string, FieldType, std::less<>>;

  void LoadShipped(std::string_view text, const std::string& source);
  void LoadSaved();
  std::string ParseSaved(std::string_view text, std::vector<Record>& created,
                         std::map<std::string, std::map<std::string, Value, std::less<>>, std::less<>>& saved) const;
  const Record* Find(std::string_view key) const;
  Record* Find(std::string_view key);
  const Value* Lookup(std::string_view key, std::string_view field) const;
  template <typename T>
  T Get(std::string_view key, std::string_view field, T defaultValue) const;
  void Set(std::string_view key, std::string_view field, Value value);

  std::map<std::string, Schema, std::less<>> schemas_;
  std::vector<Record> records_;
  std::map<std::string, size_t, std::less<>> index_;
  std::filesystem::path savedFile_;
  bool initialized_ = false;
  bool dirty_ = false;
  bool abandoned_ = false;
  bool keepOffDisk_ = false;  // an unreadable saved file could not be moved aside
  std::string keptCopy_;
};

// The name of a field type as the data files write it ("int", "float[]", ...).
std::string_view FieldTypeName(FieldType type);

}  // namespace engine
