#pragma once
// The item-data fields of shared variables, kept in the game's item data tables
// (saved values written with the tables), instead of the in-memory stand-in.
#include "engine/itemdata/ItemDataTables.h"
#include "game/core/ItemDataFields.h"

namespace Orvn {

class TableItemDataFields final : public ItemDataFields {
 public:
  explicit TableItemDataFields(engine::ItemDataTables& tables) : tables_(tables) {}
  // The tables are opened by start-up before any variable reads them.
  void Init() override {}
  int GetInt(const std::string& item, const std::string& field, int d) override { return tables_.GetInt(item, field, d); }
  float GetFloat(const std::string& item, const std::string& field, float d) override {
    return tables_.GetFloat(item, field, d);
  }
  bool GetBool(const std::string& item, const std::string& field, bool d) override { return tables_.GetBool(item, field, d); }
  std::string GetString(const std::string& item, const std::string& field, const std::string& d) override {
    return tables_.GetString(item, field, d);
  }
  void SetInt(const std::string& item, const std::string& field, int v) override { tables_.SetInt(item, field, v); }
  void SetFloat(const std::string& item, const std::string& field, float v) override { tables_.SetFloat(item, field, v); }
  void SetBool(const std::string& item, const std::string& field, bool v) override { tables_.SetBool(item, field, v); }
  void SetString(const std::string& item, const std::string& field, const std::string& v) override {
    tables_.SetString(item, field, v);
  }

 private:
  engine::ItemDataTables& tables_;
};

}  // namespace Orvn
