/*
 * Keeps a list of shop items in two forms that must match: the keys as content names them and one
 * record per key. Read fills both from content, while Load rebuilds the records from the keys
 * alone and opens the tables first, because each record is a view of them.
 */
#include "game/shop/ShopItemCollection.h"

#include <algorithm>

#include "game/shop/GameDataManager.h"

namespace Orvn {

std::vector<std::string> ShopItemCollection::ShopItemKeys() const {
  GameDataManager::Initialize();
  return engine::ItemDataTables::Current().KeysOfSchema(GDEShopItemData::kSchema);
}

std::vector<GDEShopItemData> ShopItemCollection::LockedItems(const std::vector<std::string>& blacklist) const {
  std::vector<GDEShopItemData> out;
  for (const GDEShopItemData& item : _list)
    if (!item.IsPurchased() && std::find(blacklist.begin(), blacklist.end(), item.key()) == blacklist.end())
      out.push_back(item);
  return out;
}

int ShopItemCollection::PurchasedCount() const {
  return static_cast<int>(std::count_if(_list.begin(), _list.end(), [](const GDEShopItemData& i) { return i.IsPurchased(); }));
}

void ShopItemCollection::Load() {
  GameDataManager::Initialize();
  _list.clear();
  for (const std::string& key : shopItemKeys) _list.emplace_back(key);
}

void ShopItemCollection::Read(engine::FieldReader& r) {
  std::vector<GDEShopItemData> items;
  r.Optional("shopItemKeys", items);  // each key checked against the tables
  shopItemKeys.clear();
  for (const GDEShopItemData& item : items) {
    // The search is linear so that the keys stay in list order. A repeated key would make
    // PurchasedCount count one item twice and LockedItems offer it twice.
    if (std::find(shopItemKeys.begin(), shopItemKeys.end(), item.key()) != shopItemKeys.end())
      r.Fail("shopItemKeys", fmt::format("each key once, but \"{}\" is listed twice", item.key()));
    shopItemKeys.push_back(item.key());
  }
  _list = std::move(items);
}

}  // namespace Orvn
