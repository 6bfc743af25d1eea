#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/itemdata/ItemDataTables.h"
#include "game/shop/GDEShopItemData.h"

using Orvn::GDEShopItemData;

namespace {
const char* kTables = R"({"version": 1,
  "schemas": {"ShopItem": {"IsPurchased": "bool", "IsNew": "bool", "Category": "int", "Rarity": "int",
                           "CurrentUnlockAmount": "int", "TargetUnlockAmount": "int", "Price": "float",
                           "UnlockProgress": "float", "RepresentationPrefab": "text", "ItemImage": "text"}},
  "records": [{"key": "Skates_Rare_Tiger", "schema": "ShopItem", "fields": {
    "IsPurchased": false, "Category": 1, "Rarity": 2, "TargetUnlockAmount": 4, "Price": 750.5,
    "RepresentationPrefab": "Skates_Tiger", "ItemImage": "Skates_Rare_Tiger"}}]})";
}  // namespace

TEST(GDEShopItemData, ReadsItsFieldsWhenMadeAndWritesOnlyRealChanges) {
  engine::ItemDataTables tables;
  tables.InitFromText(kTables, "gde_data", {});
  GDEShopItemData item("Skates_Rare_Tiger", tables);
  EXPECT_EQ(Orvn::GDEShopItemExtensions::Category(item), Orvn::ShopItemCategory::RollerSkates);
  EXPECT_EQ(Orvn::GDEShopItemExtensions::Rarity(item), Orvn::Rarity::Rare);
  EXPECT_EQ(item.TargetUnlockAmount(), 4);
  EXPECT_FLOAT_EQ(item.Price(), 750.5f);
  EXPECT_EQ(item.RepresentationPrefab(), "Skates_Tiger");
  EXPECT_EQ(item.ItemImage(), "Skates_Rare_Tiger");
  EXPECT_FALSE(item.IsPurchased());

  item.SetIsNew(false);  // what it holds already: nothing to store
  EXPECT_FALSE(tables.HasUnsavedChanges());

  GDEShopItemData other("Skates_Rare_Tiger", tables);
  item.SetIsPurchased(true);
  item.SetCurrentUnlockAmount(2);
  item.SetUnlockProgress(0.5f);
  EXPECT_TRUE(tables.GetBool("Skates_Rare_Tiger", "IsPurchased"));
  EXPECT_EQ(tables.GetInt("Skates_Rare_Tiger", "CurrentUnlockAmount"), 2);
  EXPECT_FALSE(other.IsPurchased()) << "records of one key are not shared";
  const GDEShopItemData fresh("Skates_Rare_Tiger", tables);
  EXPECT_TRUE(fresh.IsPurchased());
  EXPECT_FLOAT_EQ(fresh.UnlockProgress(), 0.5f);
}
