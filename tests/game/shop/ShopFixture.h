#pragma once
// Small shop tables: three characters (one owned and equipped), three skates, and the
// tournament's skate, with the player's record; saved in a folder of their own.
#include <memory>

#include "engine/itemdata/ItemDataTables.h"
#include "tests/engine/prefs/TempFolder.h"

namespace shoptest {

inline const char* kTables = R"({"version": 1,
  "schemas": {"ShopItem": {"IsPurchased": "bool", "IsNew": "bool", "Category": "int", "Rarity": "int",
                           "CurrentUnlockAmount": "int", "TargetUnlockAmount": "int", "Price": "float",
                           "UnlockProgress": "float", "RepresentationPrefab": "text", "ItemImage": "text"},
              "Player": {"EquippedCharacter": "text", "EquippedSkates": "text", "CurrentAppIcon": "text"}},
  "records": [
    {"key": "Character_A", "schema": "ShopItem", "fields": {"IsPurchased": true, "Category": 0, "Rarity": 0}},
    {"key": "Character_B", "schema": "ShopItem", "fields": {"Category": 0, "Rarity": 0, "TargetUnlockAmount": 3}},
    {"key": "Character_C", "schema": "ShopItem", "fields": {"Category": 0, "Rarity": 2}},
    {"key": "Skates_Rare_Tiger", "schema": "ShopItem", "fields": {"Category": 1, "Rarity": 2, "TargetUnlockAmount": 4,
      "Price": 750.5, "RepresentationPrefab": "Tiger_Look", "ItemImage": "Skates_Rare_Tiger"}},
    {"key": "Skates_X", "schema": "ShopItem", "fields": {"IsPurchased": true, "Category": 1, "Rarity": 0}},
    {"key": "Skates_Y", "schema": "ShopItem", "fields": {"Category": 1, "Rarity": 0}},
    {"key": "Skates_Tournament_Z", "schema": "ShopItem", "fields": {"Category": 1, "Rarity": 2}},
    {"key": "CurrentPlayer", "schema": "Player", "fields": {"EquippedCharacter": "Character_A", "EquippedSkates": "Skates_X"}}
  ]})";

// Tables over kTables, saving into `folder`; made again to read what was saved.
inline std::unique_ptr<engine::ItemDataTables> OpenTables(const engine::testing_support::TempFolder& folder) {
  auto tables = std::make_unique<engine::ItemDataTables>();
  tables->InitFromText(kTables, "gde_data", folder.Path());
  return tables;
}

}  // namespace shoptest
