#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "game/hero/look/CharacterLookAsset.h"
#include "game/hero/look/SkateLookAsset.h"
#include "game/scenes/GameBootstrap.h"
#include "game/shop/ShopInventory.h"
#include "game/shop/ShopItemPageCollection.h"

using namespace Orvn;

namespace {

// The shipped content as the game opens it, on a data folder of its own.
struct ShippedShop : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-shop-" + std::to_string(::getpid()));
  void SetUp() override {
    std::filesystem::remove_all(data);
    boot = std::make_unique<GameBootstrap>(BootOptions{.dataDir = data, .remoteConfig = "none"});
  }
  void TearDown() override {
    boot.reset();
    std::filesystem::remove_all(data);
  }
  std::unique_ptr<GameBootstrap> boot;
};

}  // namespace

// 89 items, each with a look of its category's kind; characters and skates as the key says.
TEST_F(ShippedShop, EveryItemHasALookOfItsCategory) {
  ShopInventory shop;
  std::vector<GDEShopItemData> items = shop.Items();
  ASSERT_EQ(items.size(), 89u);
  EXPECT_EQ(shop.Items(ShopItemCategory::Character).size(), 46u);
  EXPECT_EQ(shop.Items(ShopItemCategory::RollerSkates).size(), 43u);
  for (const GDEShopItemData& item : items) {
    const bool character = GDEShopItemExtensions::Category(item) == ShopItemCategory::Character;
    EXPECT_EQ(item.key().rfind(character ? "Character_" : "Skates_", 0), 0u) << item.key();
    engine::DataAsset* look = boot->registry().FindAsset(item.RepresentationPrefab());
    EXPECT_TRUE(character ? dynamic_cast<CharacterLookAsset*>(look) != nullptr : dynamic_cast<SkateLookAsset*>(look) != nullptr)
        << item.key() << " wears \"" << item.RepresentationPrefab() << "\"";
    EXPECT_EQ(item.ItemImage(), item.key()) << "the picture `icons` makes for it";
  }
}

// No look is another's with a new name: every look's data differs from every other's.
TEST_F(ShippedShop, NoTwoItemsLookTheSame) {
  std::map<std::string, std::string> byLook;
  for (const char* file : {"looks/characters.assets.json", "looks/skates.assets.json"}) {
    std::ifstream in(boot->contentDir() / file);
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (nlohmann::json asset : doc["assets"]) {
      const std::string name = asset["name"];
      asset.erase("name");
      auto [it, fresh] = byLook.emplace(asset.dump(), name);
      EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
    }
  }
  EXPECT_EQ(byLook.size(), 89u);
}

// Every item is on one page of its category; pages have a kind and items; the feature items sit
// on the pages of their feature, the rest on pages the shop can unlock.
TEST_F(ShippedShop, EveryItemIsOnOnePageOfItsCategory) {
  std::map<std::string, int> pagesOf;
  for (auto [collection, category] : {std::pair{"CharacterShop", ShopItemCategory::Character},
                                      std::pair{"SkatesShop", ShopItemCategory::RollerSkates}}) {
    auto& shop = boot->registry().Get<ShopItemPageCollection>(collection);
    ASSERT_FALSE(shop.Pages().empty()) << collection;
    ASSERT_NE(shop.selectedItem.Get(), nullptr);
    for (ShopItemPage* page : shop.Pages()) {
      ASSERT_NE(page->CategoryInfo(), nullptr) << page->name();
      ASSERT_NE(page->Items(), nullptr) << page->name();
      EXPECT_GT(page->Items()->Count(), 0u) << page->name();
      for (const GDEShopItemData& item : *page->Items()) {
        ++pagesOf[item.key()];
        EXPECT_EQ(GDEShopItemExtensions::Category(item), category) << item.key() << " on " << page->name();
        const UnlockMode mode = page->UnlockMode();
        const bool feature = mode == UnlockMode::Gift || mode == UnlockMode::VIP || mode == UnlockMode::Events;
        EXPECT_EQ(feature, !ShopInventory::IsRewardable(item)) << item.key() << " on " << page->name();
        if (mode == UnlockMode::Buy) {
          EXPECT_GT(item.Price(), 0.0f) << item.key();
        }
        if (mode == UnlockMode::WatchAds) {
          EXPECT_GT(item.TargetUnlockAmount(), 0) << item.key();
        }
      }
    }
  }
  EXPECT_EQ(pagesOf.size(), 89u);
  for (const auto& [key, count] : pagesOf) EXPECT_EQ(count, 1) << key;
}

// A new player owns and wears one character and one pair of skates, and nothing else.
TEST_F(ShippedShop, ANewPlayerWearsTheStartingItemsAndOwnsNoOther) {
  ShopInventory shop;
  std::set<std::string> owned;
  for (const GDEShopItemData& item : shop.Items())
    if (item.IsPurchased()) owned.insert(item.key());
  const std::string character = shop.Equipped(ShopItemCategory::Character).key();
  const std::string skates = shop.Equipped(ShopItemCategory::RollerSkates).key();
  EXPECT_EQ(owned, (std::set<std::string>{character, skates}));
  EXPECT_EQ(boot->registry().Get<ShopItemCollection>("RewardableCharacters").LockedItems().size(), 35u);
}
