#pragma once
// What shared variables need of the item data tables: typed fields of an item,
// read with a default and written as saved values. The game installs the real
// tables with SetCurrent; until then an in-memory stand-in serves (nothing saved).
#include <map>
#include <string>
#include <variant>

namespace Orvn {

class ItemDataFields {
 public:
  virtual ~ItemDataFields() = default;
  // Prepares the tables; the first call of a run does the work, later ones nothing.
  virtual void Init() = 0;
  virtual int GetInt(const std::string& item, const std::string& field, int defaultValue) = 0;
  virtual float GetFloat(const std::string& item, const std::string& field, float defaultValue) = 0;
  virtual bool GetBool(const std::string& item, const std::string& field, bool defaultValue) = 0;
  virtual std::string GetString(const std::string& item, const std::string& field, const std::string& defaultValue) = 0;
  virtual void SetInt(const std::string& item, const std::string& field, int value) = 0;
  virtual void SetFloat(const std::string& item, const std::string& field, float value) = 0;
  virtual void SetBool(const std::string& item, const std::string& field, bool value) = 0;
  virtual void SetString(const std::string& item, const std::string& field, const std::string& value) = 0;

  static ItemDataFields& Current();
  // nullptr restores the in-memory stand-in.
  static void SetCurrent(ItemDataFields* fields);
};

class MemoryItemDataFields final : public ItemDataFields {
 public:
  void Init() override { ++initCount; }
  int GetInt(const std::string& item, const std::string& field, int d) override { return Get<int>(item, field, d); }
  float GetFloat(const std::string& item, const std::string& field, float d) override { return Get<float>(item, field, d); }
  bool GetBool(const std::string& item, const std::string& field, bool d) override { return Get<bool>(item, field, d); }
  std::string GetString(const std::string& item, const std::string& field, const std::string& d) override {
    return Get<std::string>(item, field, d);
  }
  void SetInt(const std::string& item, const std::string& field, int v) override { values[{item, field}] = v; }
  void SetFloat(const std::string& item, const std::string& field, float v) override { values[{item, field}] = v; }
  void SetBool(const std::string& item, const std::string& field, bool v) override { values[{item, field}] = v; }
  void SetString(const std::string& item, const std::string& field, const std::string& v) override {
    values[{item, field}] = v;
  }

  using Value = std::variant<int, float, bool, std::string>;
  std::map<std::pair<std::string, std::string>, Value> values;
  int initCount = 0;

 private:
  template <typename T>
  T Get(const std::string& item, const std::string& field, const T& d) const {
    auto it = values.find({item, field});
    if (it == values.end()) return d;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : d;
  }
};

}  // namespace Orvn
