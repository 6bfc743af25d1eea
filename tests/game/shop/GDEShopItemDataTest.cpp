#include <gtest/gtest.h>

#include "game/shop/GDEShopItemData.h"
#include "game/shop/GameDataManager.h"
#include "tests/game/shop/ShopFixture.h"

using Orvn::GDEShopItemData;
using engine::testing_support::TempFolder;

TEST(GDEShopItemData, ReadsTheTablesAndEveryRecordOfAKeySeesAChangeAtOnce) {
  TempFolder folder;
  auto tables = shoptest::OpenTables(folder);
  GDEShopItemData item("Skates_Rare_Tiger", *tables);
  EXPECT_EQ(Orvn::GDEShopItemExtensions::Category(item), Orvn::ShopItemCategory::RollerSkates);
  EXPECT_EQ(Orvn::GDEShopItemExtensions::Rarity(item), Orvn::Rarity::Rare);
  EXPECT_EQ(item.TargetUnlockAmount(), 4);
  EXPECT_FLOAT_EQ(item.Price(), 750.5f);
  EXPECT_EQ(item.RepresentationPrefab(), "Tiger_Look");
  EXPECT_EQ(item.ItemImage(), "Skates_Rare_Tiger");
  EXPECT_TRUE(item.Exists());
  EXPECT_FALSE(GDEShopItemData("Nothing_Here", *tables).Exists());

  item.SetIsNew(false);  // what it holds already: nothing to store
  EXPECT_FALSE(tables->HasUnsavedChanges());

  // A record made before the change (a shop page's) shows it as well as one made after, and
  // whoever shows items hears of it.
  const GDEShopItemData shopCell("Skates_Rare_Tiger", *tables);
  std::vector<std::string> heard;
  const int listener = Orvn::GameDataManager::AddItemChangedListener([&](const std::string& key) { heard.push_back(key); });
  item.SetIsPurchased(true);
  item.SetIsPurchased(true);  // no change: nothing to tell
  Orvn::GameDataManager::RemoveItemChangedListener(listener);
  item.SetCurrentUnlockAmount(2);
  item.SetUnlockProgress(0.5f);
  EXPECT_TRUE(shopCell.IsPurchased());
  EXPECT_EQ(heard, std::vector<std::string>{"Skates_Rare_Tiger"});
  EXPECT_EQ(shopCell.CurrentUnlockAmount(), 2);
  EXPECT_FLOAT_EQ(GDEShopItemData("Skates_Rare_Tiger", *tables).UnlockProgress(), 0.5f);
}

TEST(GDEShopItemData, AChangeIsOnDiskWhenTheCallReturnsAndABatchWritesOnceAtItsClose) {
  TempFolder folder;
  {
    auto tables = shoptest::OpenTables(folder);
    GDEShopItemData("Character_B", *tables).SetIsPurchased(true);
    EXPECT_FALSE(tables->HasUnsavedChanges());
    // Read back by other tables before these go away (whose end would save anyway).
    EXPECT_TRUE(GDEShopItemData("Character_B", *shoptest::OpenTables(folder)).IsPurchased());

    {
      Orvn::GameDataManager::SaveBatch batch;
      Orvn::GameDataManager::SaveBatch inner;  // batches nest: the outer one saves
      GDEShopItemData("Character_C", *tables).SetIsPurchased(true);
      GDEShopItemData("Character_C", *tables).SetIsNew(true);
      EXPECT_TRUE(tables->HasUnsavedChanges());
    }
    EXPECT_FALSE(tables->HasUnsavedChanges());
    auto reread = shoptest::OpenTables(folder);
    EXPECT_TRUE(GDEShopItemData("Character_C", *reread).IsPurchased());
    EXPECT_TRUE(GDEShopItemData("Character_C", *reread).IsNew());
  }
}
