#pragma once
// A list of shop items (a page's items, the items a reward may hand out), in order.
//   {"name": "CommonSkates", "kind": "ShopItemCollection", "shopItemKeys": ["Skates_Common_SingleWheel_01", ...]}
// When loaded it opens the item data tables (GameDataManager::Initialize) and holds one
// record per key; records are views of the tables, so the list always shows the items'
// current state. A key the tables do not hold as a shop item is refused at load.
#include <string>
#include <vector>

#include "game/core/Collection.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

class ShopItemCollection : public Collection<GDEShopItemData> {
 public:
  std::vector<std::string> shopItemKeys;

  // Every key of schema "ShopItem" in the tables in use (an authoring aid).
  std::vector<std::string> ShopItemKeys() const;

  // The items not purchased and not on `blacklist`, in list order.
  std::vector<GDEShopItemData> LockedItems(const std::vector<std::string>& blacklist = {}) const;
  int PurchasedCount() const;

  // Rebuilds the list from shopItemKeys.
  void Load();
  void Read(engine::FieldReader& r) override;
  void OnEnable() override { Load(); }
};

}  // namespace Orvn
