/*
 * Exercises unlocking, wearing, listing and randomly drawing shop items against small tables in a
 * temporary folder. The fixture makes those tables current, writes two equipped-item variables as
 * content and loads them into a registry, so the shop and the variables work on the same records.
 * Tests act through the shop, then check item records, the variables and, for saving, a second set
 * of tables opened on the same folder. A scripted number source makes the draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "game/core/SharedStateKinds.h"
#include "game/shop/GDEShopItemVariable.h"
#include "game/shop/ShopInventory.h"
#include "game/shop/ShopKinds.h"
#include "tests/game/shop/ShopFixture.h"

using namespace Orvn;
using engine::testing_support::TempFolder;

namespace {

// Both variables are stored in the CurrentPlayer record, one field each, and their defaults equal
// what that record starts with.
const char* kAssets = R"({"assets": [
  {"name": "EquippedCharacter", "kind": "GDEShopItemVariable", "defaultValue": "Character_A",
   "isPref": true, "useGDE": true, "prefKey": "CurrentPlayer", "prefVarKey": "EquippedCharacter"},
  {"name": "EquippedSkates", "kind": "GDEShopItemVariable", "defaultValue": "Skates_X",
   "isPref": true, "useGDE": true, "prefKey": "CurrentPlayer", "prefVarKey": "EquippedSkates"}]})";

// Draws the values it is given, in turn (the index of the item it wants).
struct ScriptedRandom final : Randomizer {
  std::vector<int32_t> picks;
  size_t next = 0;
  float Range(float min, float) override { return min; }
  // The result is clamped to max - 1, so a pick past the end means the last candidate: for min 0
  // and max 2, picks 0, 1, 2, 3 give 0, 1, 1, 1. Picks start over once used up and must not be
  // empty, since the index is taken modulo their count.
  int32_t Range(int32_t min, int32_t max) override { return std::min(max - 1, min + picks[next++ % picks.size()]); }
  float Next() override { return 0.0f; }
};

struct ShopInventoryTest : testing::Test {
  void SetUp() override {
    // The tables must be current before the content loads, because loading checks the item keys
    // named in the assets against them.
    engine::ItemDataTables::SetCurrent(tables.get());
    std::filesystem::create_directory(folder / "content");
    TempFolder::WriteText(folder / "content/shop.assets.json", kAssets);
    RegisterShopKinds(registry);
    registry.Load(folder / "content");
  }
  // Runs before the members are destroyed, so the current pointer does not outlive the tables.
  void TearDown() override { engine::ItemDataTables::SetCurrent(nullptr); }
  GDEShopItemVariable& Equipped(const char* name) { return registry.Get<GDEShopItemVariable>(name); }

  // Declaration order matters: the tables save into the folder, and the shop is built from the
  // tables and the registry's address. The registry is still empty at that point; SetUp fills it.
  TempFolder folder;
  std::unique_ptr<engine::ItemDataTables> tables = shoptest::OpenTables(folder);
  engine::AssetRegistry registry;
  ShopInventory shop{*tables, &registry};
};

}  // namespace

TEST_F(ShopInventoryTest, UnlockThenEquipChangesTheHerosVariableAndIsSavedAtOnce) {
  int heard = 0;
  Equipped("EquippedSkates").AddSelectionListener([&] { ++heard; });
  EXPECT_FALSE(shop.IsOwned("Skates_Rare_Tiger"));
  EXPECT_FALSE(shop.Equip("Skates_Rare_Tiger")) << "an item not owned cannot be worn";
  EXPECT_EQ(shop.Equipped(ShopItemCategory::RollerSkates).key(), "Skates_X");

  ASSERT_TRUE(shop.Unlock("Skates_Rare_Tiger"));
  GDEShopItemData tiger = *shop.Find("Skates_Rare_Tiger");
  EXPECT_TRUE(tiger.IsPurchased());
  EXPECT_TRUE(tiger.IsNew()) << "new until worn";
  // This item's target is 4: unlocking fills the count up to it, so progress becomes 4 / 4 = 1.
  EXPECT_EQ(tiger.CurrentUnlockAmount(), 4);
  EXPECT_FLOAT_EQ(tiger.UnlockProgress(), 1.0f);
  EXPECT_FALSE(shop.Unlock("Skates_Rare_Tiger")) << "owned already";
  // Unlocking without wearing leaves the selection alone, so the listener has not been called yet.
  EXPECT_EQ(heard, 0);

  ASSERT_TRUE(shop.Equip("Skates_Rare_Tiger"));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Equipped("EquippedSkates").Value().key(), "Skates_Rare_Tiger");
  EXPECT_FALSE(tiger.IsNew());
  EXPECT_FALSE(tables->HasUnsavedChanges());
  auto reread = shoptest::OpenTables(folder);
  EXPECT_EQ(reread->GetString("CurrentPlayer", "EquippedSkates"), "Skates_Rare_Tiger");
  EXPECT_TRUE(reread->GetBool("Skates_Rare_Tiger", "IsPurchased"));

  // Unlocking and wearing a prize in one call; an unknown item changes nothing.
  EXPECT_TRUE(shop.Unlock("Character_C", true));
  EXPECT_EQ(shop.Equipped(ShopItemCategory::Character).key(), "Character_C");
  engine::LogCapture log;
  EXPECT_FALSE(shop.Unlock("Character_Nobody", true));
  EXPECT_EQ(shop.Equipped(ShopItemCategory::Character).key(), "Character_C");
}

TEST_F(ShopInventoryTest, ItemsByCategoryAndRarityInTableOrder) {
  auto keys = [](const std::vector<GDEShopItemData>& items) {
    std::vector<std::string> k;
    for (const auto& i : items) k.push_back(i.key());
    return k;
  };
  // The tables hold eight records, but CurrentPlayer has the Player schema and is not counted.
  EXPECT_EQ(shop.Items().size(), 7u);
  EXPECT_EQ(keys(shop.Items(ShopItemCategory::Character)),
            (std::vector<std::string>{"Character_A", "Character_B", "Character_C"}));
  // Listing does not filter out the tournament skates, although random draws do.
  EXPECT_EQ(keys(shop.Items(ShopItemCategory::RollerSkates, Rarity::Rare)),
            (std::vector<std::string>{"Skates_Rare_Tiger", "Skates_Tournament_Z"}));
  EXPECT_FALSE(shop.Find("CurrentPlayer")) << "the player's record is no shop item";
}

// Rewards never hand out an owned, excluded or feature-only item, and say so when none is left.
TEST_F(ShopInventoryTest, RandomLockedItemSkipsOwnedExcludedAndFeatureItems) {
  ScriptedRandom random;
  // Four picks could reach each of the four skates in the tables if nothing were filtered.
  // Skates_X is owned and Skates_Tournament_Z belongs to a feature, which leaves two candidates,
  // and the clamped picks reach both.
  random.picks = {0, 1, 2, 3};
  std::set<std::string> drawn;
  for (int i = 0; i < 8; ++i)
    if (auto item = shop.RandomLockedItem(ShopItemCategory::RollerSkates, random)) drawn.insert(item->key());
  EXPECT_EQ(drawn, (std::set<std::string>{"Skates_Rare_Tiger", "Skates_Y"}));

  auto only = shop.RandomLockedItem(ShopItemCategory::RollerSkates, random, {"Skates_Y"});
  ASSERT_TRUE(only);
  EXPECT_EQ(only->key(), "Skates_Rare_Tiger");
  // Skates_X is common too but already owned, so one candidate remains.
  EXPECT_EQ(shop.RandomLockedItem(ShopItemCategory::RollerSkates, random, {}, Rarity::Common)->key(), "Skates_Y");

  shop.Unlock("Skates_Rare_Tiger");
  EXPECT_FALSE(shop.RandomLockedItem(ShopItemCategory::RollerSkates, random, {"Skates_Y"}));
  EXPECT_FALSE(GDEShopItemData("Skates_Tournament_Z", *tables).IsPurchased()) << "nothing is unlocked by a draw";
}

TEST_F(ShopInventoryTest, AStoredKeyThatNamesNoItemWearsTheDefault) {
  // Writes the field directly, past the ownership check in Equip, to imitate a save whose item is
  // gone from the tables.
  tables->SetString("CurrentPlayer", "EquippedCharacter", "Character_Deleted");
  GDEShopItemVariable& character = Equipped("EquippedCharacter");
  engine::LogCapture log;
  character.LoadStoredState();
  EXPECT_EQ(character.Value().key(), "Character_A");
  EXPECT_TRUE(log.Contains("Character_Deleted"));
}

// Content that names an item the tables do not hold stops loading, naming the file and the key.
TEST_F(ShopInventoryTest, ContentNamingAnItemTheTablesLackIsRefused) {
  // Each pair is an asset and a text its error must contain; the middle case repeats a valid key
  // instead of misspelling one.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "Page", "kind": "ShopItemCollection", "shopItemKeys": ["Character_A", "Character_Typo"]})", "Character_Typo"},
      {R"({"name": "Page", "kind": "ShopItemCollection", "shopItemKeys": ["Character_A", "Character_A"]})", "twice"},
      {R"({"name": "Worn", "kind": "GDEShopItemVariable", "defaultValue": "Skates_Typo"})", "Skates_Typo"}};
  for (const auto& [asset, named] : cases) {
    TempFolder content;
    TempFolder::WriteText(content / "bad.assets.json", std::string(R"({"assets": [)") + asset + "]}");
    engine::AssetRegistry bad;
    RegisterShopKinds(bad);
    try {
      bad.Load(content.Path());
      // Reached only if Load did not throw.
      ADD_FAILURE() << asset << " was accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("bad.assets.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    }
  }
}
