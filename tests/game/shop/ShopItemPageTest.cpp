/*
 * Checks how a shop page derives its price, its unlocked and new state and its visibility from the
 * shared item records. The fixture builds one page over three characters, with a kind and two
 * price levels, on tables made current for the test. Changes are made through separate records,
 * and the page is then asked again without being reloaded.
 */
#include <gtest/gtest.h>

#include "game/shop/ShopItemPage.h"
#include "game/shop/ShopItemPageCollection.h"
#include "tests/game/shop/ShopFixture.h"

using namespace Orvn;
using engine::testing_support::TempFolder;

namespace {

struct ShopItemPageTest : testing::Test {
  void SetUp() override {
    engine::ItemDataTables::SetCurrent(tables.get());
    items.shopItemKeys = {"Character_A", "Character_B", "Character_C"};
    // Needs both the keys and the current tables, so it comes after them.
    items.Load();
    kind.unlockMode = UnlockMode::Shop;
    page.items = &items;
    page.categoryInfo = &kind;
    page.specialPricedUnlocks = 2;
    page.specialPrice = 250.0f;
    page.defaultPrice = 1000.0f;
  }
  void TearDown() override { engine::ItemDataTables::SetCurrent(nullptr); }

  TempFolder folder;
  std::unique_ptr<engine::ItemDataTables> tables = shoptest::OpenTables(folder);
  // The page points at the items and the kind, so they are declared before it and destroyed after
  // it.
  ShopItemCollection items;
  RarityAsset kind;
  ShopItemPage page;
};

}  // namespace

// The special price holds while fewer than two items are owned, however they were won: a
// record made elsewhere (a reward's) counts at once.
TEST_F(ShopItemPageTest, RandomUnlockPriceFollowsThePurchasesMadeAnywhere) {
  ASSERT_EQ(page.UnlockedCount(), 1);  // Character_A ships owned
  EXPECT_TRUE(page.UseSpecialPrice());
  EXPECT_FLOAT_EQ(page.RandomUnlockPrice(), 250.0f);

  GDEShopItemData("Character_C").SetIsPurchased(true);  // a reward's own record
  EXPECT_EQ(page.UnlockedCount(), 2);
  // Two owned is no longer fewer than the limit of two, so the price rises from 250 to 1000 while
  // one of the three items is still locked.
  EXPECT_FALSE(page.UseSpecialPrice());
  EXPECT_FLOAT_EQ(page.RandomUnlockPrice(), 1000.0f);
  EXPECT_FALSE(page.IsCompletelyUnlocked());

  page.SpecialPricedUnlocks(0);
  // Back to one owned item, which would cost 250 under the limit of two; with a limit of zero, 1 <
  // 0 fails and the default applies.
  GDEShopItemData("Character_C").SetIsPurchased(false);
  EXPECT_FLOAT_EQ(page.RandomUnlockPrice(), 1000.0f) << "with no special unlocks the page always costs the default";
}

TEST_F(ShopItemPageTest, NewItemsAllPurchasedAndTheModeOfAPageWithoutAKind) {
  EXPECT_FALSE(page.HasNewItems());
  GDEShopItemData("Character_B").SetIsNew(true);
  EXPECT_TRUE(page.HasNewItems());

  page.SetAllPurchased(true);
  EXPECT_TRUE(page.IsCompletelyUnlocked());
  EXPECT_FALSE(tables->HasUnsavedChanges()) << "saved once for the page";
  EXPECT_TRUE(GDEShopItemData("Character_C", *shoptest::OpenTables(folder)).IsPurchased());

  EXPECT_EQ(page.UnlockMode(), UnlockMode::Shop);
  // Without a kind the page reports Unknown instead of failing.
  page.categoryInfo.Reset();
  EXPECT_EQ(page.UnlockMode(), UnlockMode::Unknown);
}

TEST_F(ShopItemPageTest, ADisabledPageLeavesTheCategoryAtOnceAndKeepsItsItems) {
  ShopItemPage other;
  other.items = &items;
  ShopItemPageCollection category;
  // Both pages share one item collection. The category's own list keeps both throughout; Pages()
  // leaves out disabled ones when asked, so enabling a page again brings it back.
  category.pages = {engine::Ref<ShopItemPage>(&page), engine::Ref<ShopItemPage>(&other)};
  EXPECT_EQ(category.Pages(), (std::vector<ShopItemPage*>{&page, &other}));
  EXPECT_EQ(category.CameraIndex(), 1);

  page.IsEnabled(false);
  EXPECT_EQ(category.Pages(), (std::vector<ShopItemPage*>{&other}));
  EXPECT_EQ(page.UnlockedCount(), 1);
  page.IsEnabled(true);
  EXPECT_EQ(category.Pages().size(), 2u);
}
