#pragma once
// The player's shop items, for game code that hands out, checks or equips them
// (rewards, chests, the wheel, gifts, the tournament, the seasonal event, debugging):
//
//   ShopInventory shop;                               // the tables and assets in use
//   if (!shop.IsOwned("Skates_Rare_Tiger")) shop.Unlock("Skates_Rare_Tiger");
//   shop.Equip("Skates_Rare_Tiger");                  // the hero changes skates at once
//   auto prize = shop.RandomLockedItem(ShopItemCategory::Character, randomizer);
//
// Every change is saved before the call returns (one atomic write of the tables per
// call; open a GameDataManager::SaveBatch to make several calls one write). Item state
// lives in the tables only, so what one caller changes every other caller, page and
// record sees at once; a view that must redraw hears each change through
// GameDataManager::AddItemChangedListener.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/itemdata/ItemDataTables.h"
#include "game/core/Randomizer.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

class GDEShopItemVariable;

class ShopInventory {
 public:
  // The equipped-item variables (assets) and the record and fields they store keys in.
  static constexpr const char* kEquippedCharacter = "EquippedCharacter";
  static constexpr const char* kEquippedSkates = "EquippedSkates";
  static constexpr const char* kPlayerRecord = "CurrentPlayer";

  // Over the tables and the asset registry in use unless others are given; without
  // assets, equipping writes the "CurrentPlayer" record directly.
  explicit ShopInventory(engine::ItemDataTables& tables = engine::ItemDataTables::Current(),
                         const engine::AssetRegistry* assets = engine::AssetRegistry::Current());

  // The item of that key; none when the tables hold no shop item of that key.
  std::optional<GDEShopItemData> Find(std::string_view key) const;
  // Every shop item in table order, or those of a category (and rarity).
  std::vector<GDEShopItemData> Items() const;
  std::vector<GDEShopItemData> Items(ShopItemCategory category) const;
  std::vector<GDEShopItemData> Items(ShopItemCategory category, Rarity rarity) const;

  bool IsOwned(std::string_view key) const;
  // Makes the item owned and new (its page is marked until it is equipped), its ad
  // progress full; equips it too when asked. False, changing nothing, when there is no
  // such item or it is owned already (an owned item is still equipped when asked).
  bool Unlock(std::string_view key, bool equip = false);
  // Wears an owned item: it becomes its category's equipped item and is no longer new.
  // False, changing nothing, for an unknown item or one not owned.
  bool Equip(std::string_view key);
  // The category's equipped item (an empty record when none is stored).
  GDEShopItemData Equipped(ShopItemCategory category) const;

  // Whether random rewards may hand the item out: the tournament's, the VIP
  // subscription's and the seasonal event's items (keys holding "Tournament", "VIP" or
  // "Events") are given only by their features.
  static bool IsRewardable(const GDEShopItemData& item);
  // A locked, rewardable item of the category (and rarity, when given) not on
  // `blacklist`, each with equal chance; none when every such item is owned or excluded.
  // Nothing is unlocked: the caller unlocks it when paying.
  std::optional<GDEShopItemData> RandomLockedItem(ShopItemCategory category, Randomizer& random,
                                                  const std::vector<std::string>& blacklist = {},
                                                  std::optional<Rarity> rarity = std::nullopt) const;

 private:
  GDEShopItemVariable* EquippedVariable(ShopItemCategory category) const;
  static const char* EquippedField(ShopItemCategory category);

  engine::ItemDataTables* tables_;
  const engine::AssetRegistry* assets_;
};

}  // namespace Orvn
