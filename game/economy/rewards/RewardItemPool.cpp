#include "game/economy/rewards/RewardItemPool.h"

#include <algorithm>

#include "engine/itemdata/ItemDataTables.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

std::vector<std::string> RewardItemPool::Candidates(const std::vector<std::string>* blacklist) const {
  // Only the one field is read, straight from the tables every record writes through to:
  // pickers ask this on every pick, a whole record per item would be read for nothing.
  const engine::ItemDataTables& tables = engine::ItemDataTables::Current();
  std::vector<std::string> out;
  for (const std::string& key : shopItemKeys) {
    if (blacklist && std::find(blacklist->begin(), blacklist->end(), key) != blacklist->end()) continue;
    if (tables.GetBool(key, "IsPurchased")) continue;
    out.push_back(key);
  }
  return out;
}

void RewardItemPool::Read(engine::FieldReader& r) {
  r.Required("shopItemKeys", shopItemKeys);
  const engine::ItemDataTables& tables = engine::ItemDataTables::Current();
  if (!tables.IsInitialized()) return;
  for (size_t i = 0; i < shopItemKeys.size(); ++i)
    if (tables.SchemaOf(shopItemKeys[i]) != GDEShopItemData::kSchema)
      r.Fail(fmt::format("{}[{}]", r.Path("shopItemKeys"), i),
             fmt::format("the key of a shop item in the item data tables, found \"{}\"", shopItemKeys[i]));
}

}  // namespace Orvn
