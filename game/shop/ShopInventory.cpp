/*
 * Answers questions about shop items and changes their owned and equipped state, keeping no item
 * data itself. Queries build records over the item tables by key, and the filtered lists narrow
 * the full one. Unlock and Equip look the item up first, then set its fields under a save batch.
 * The equipped item is read and written through one source, chosen by EquippedVariable: a variable
 * asset if it fits these tables, else the player record.
 */
#include "game/shop/ShopInventory.h"

#include <algorithm>

#include "game/shop/GDEShopItemVariable.h"
#include "game/shop/GameDataManager.h"

namespace Orvn {

ShopInventory::ShopInventory(engine::ItemDataTables& tables, const engine::AssetRegistry* assets)
    : tables_(&tables), assets_(assets) {
  if (&tables == &engine::ItemDataTables::Current()) GameDataManager::Initialize();
}

std::optional<GDEShopItemData> ShopInventory::Find(std::string_view key) const {
  // A record can be built for a key the tables lack, so existence is checked before it is handed
  // out.
  GDEShopItemData item{std::string(key), *tables_};
  if (!item.Exists()) return std::nullopt;
  return item;
}

std::vector<GDEShopItemData> ShopInventory::Items() const {
  std::vector<GDEShopItemData> out;
  for (const std::string& key : tables_->KeysOfSchema(GDEShopItemData::kSchema)) out.emplace_back(key, *tables_);
  return out;
}

std::vector<GDEShopItemData> ShopInventory::Items(ShopItemCategory category) const {
  std::vector<GDEShopItemData> out = Items();
  std::erase_if(out, [&](const GDEShopItemData& i) { return GDEShopItemExtensions::Category(i) != category; });
  return out;
}

std::vector<GDEShopItemData> ShopInventory::Items(ShopItemCategory category, Rarity rarity) const {
  std::vector<GDEShopItemData> out = Items(category);
  std::erase_if(out, [&](const GDEShopItemData& i) { return GDEShopItemExtensions::Rarity(i) != rarity; });
  return out;
}

bool ShopInventory::IsOwned(std::string_view key) const {
  std::optional<GDEShopItemData> item = Find(key);
  return item && item->IsPurchased();
}

bool ShopInventory::Unlock(std::string_view key, bool equip) {
  std::optional<GDEShopItemData> item = Find(key);
  if (!item) {
    engine::Log::Warning(engine::Log::Line("ShopInventory", fmt::format("no shop item \"{}\" to unlock", key)));
    return false;
  }
  // Opened before the first setter and alive until return, so the item's fields and a requested
  // equip are saved together.
  GameDataManager::SaveBatch batch;
  const bool unlocked = !item->IsPurchased();
  if (unlocked) {
    item->SetIsPurchased(true);
    item->SetIsNew(true);
    // Progress already past the target is kept: 2 of 5 becomes 5, while 7 of 5 stays 7.
    item->SetCurrentUnlockAmount(std::max(item->CurrentUnlockAmount(), item->TargetUnlockAmount()));
    item->SetUnlockProgress(1.0f);
  }
  // Must follow SetIsPurchased, because Equip looks the item up again and refuses one not owned.
  // It also clears the new mark just set.
  if (equip) Equip(key);
  return unlocked;
}

bool ShopInventory::Equip(std::string_view key) {
  std::optional<GDEShopItemData> item = Find(key);
  if (!item || !item->IsPurchased()) {
    engine::Log::Warning(engine::Log::Line(
        "ShopInventory", fmt::format("\"{}\" cannot be equipped: {}", key, item ? "it is not owned" : "no such item")));
    return false;
  }
  GameDataManager::SaveBatch batch;
  const ShopItemCategory category = GDEShopItemExtensions::Category(*item);
  if (GDEShopItemVariable* equipped = EquippedVariable(category)) {
    equipped->Value(*item);
  } else {
    tables_->SetString(kPlayerRecord, EquippedField(category), item->key());
    GameDataManager::SaveData(*tables_);
  }
  item->SetIsNew(false);
  return true;
}

GDEShopItemData ShopInventory::Equipped(ShopItemCategory category) const {
  if (GDEShopItemVariable* equipped = EquippedVariable(category)) return equipped->Value();
  return GDEShopItemData(tables_->GetString(kPlayerRecord, EquippedField(category)), *tables_);
}

bool ShopInventory::IsRewardable(const GDEShopItemData& item) {
  const std::string& key = item.key();
  // The match is case-sensitive and may fall anywhere in the key: "Skates_VIP_1" is held back,
  // "Skates_vip_1" is not.
  for (const char* special : {"Tournament", "VIP", "Events"})
    if (key.find(special) != std::string::npos) return false;
  return true;
}

std::optional<GDEShopItemData> ShopInventory::RandomLockedItem(ShopItemCategory category, Randomizer& random,
                                                              const std::vector<std::string>& blacklist,
                                                              std::optional<Rarity> rarity) const {
  std::vector<GDEShopItemData> candidates = rarity ? Items(category, *rarity) : Items(category);
  std::erase_if(candidates, [&](const GDEShopItemData& i) {
    return i.IsPurchased() || !IsRewardable(i) || std::find(blacklist.begin(), blacklist.end(), i.key()) != blacklist.end();
  });
  if (candidates.empty()) return std::nullopt;
  const int n = static_cast<int>(candidates.size());
  // The empty check has to come first, since clamping to an upper bound of -1 is undefined. The
  // clamp keeps the index in the list even if the draw returns n: with three candidates, 3 becomes
  // 2.
  const int pick = std::clamp(random.Range(0, n), 0, n - 1);
  return candidates[static_cast<size_t>(pick)];
}

GDEShopItemVariable* ShopInventory::EquippedVariable(ShopItemCategory category) const {
  if (!assets_) return nullptr;
  GDEShopItemVariable* v = assets_->Find<GDEShopItemVariable>(EquippedField(category));
  // Only a variable over these tables speaks for them.
  return v && &v->Value().Tables() == tables_ ? v : nullptr;
}

// The name returned is both the variable asset's name and the record's field, so the two must stay
// equal.
const char* ShopInventory::EquippedField(ShopItemCategory category) {
  return category == ShopItemCategory::Character ? kEquippedCharacter : kEquippedSkates;
}

}  // namespace Orvn
