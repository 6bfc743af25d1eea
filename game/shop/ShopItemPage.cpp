/*
 * Answers how far a page's items are unlocked by asking their records anew on each call, so
 * nothing here has to be updated after a purchase.
 */
#include "game/shop/ShopItemPage.h"

#include <algorithm>

#include "game/shop/GameDataManager.h"

namespace Orvn {

int ShopItemPage::UnlockedCount() const { return items ? items->PurchasedCount() : 0; }

// A page with no list or an empty one counts as complete, since 0 equals 0.
bool ShopItemPage::IsCompletelyUnlocked() const {
  return UnlockedCount() == static_cast<int>(items ? items->Count() : 0);
}

bool ShopItemPage::HasNewItems() const {
  return items && std::any_of(items->begin(), items->end(), [](const GDEShopItemData& i) { return i.IsNew(); });
}

void ShopItemPage::SetAllPurchased(bool purchased) {
  if (!items) return;
  GameDataManager::SaveBatch batch;
  // Each item is a copy of the record, yet the write reaches the tables because records are views
  // of them.
  for (GDEShopItemData item : *items) item.SetIsPurchased(purchased);
}

void ShopItemPage::Read(engine::FieldReader& r) {
  r.Optional("isEnabled", isEnabled);
  r.Required("items", items);
  r.Required("categoryInfo", categoryInfo);
  r.Optional("groupName", groupName);
  r.Optional("specialPricedUnlocks", specialPricedUnlocks);
  r.Optional("specialPrice", specialPrice);
  r.Optional("defaultPrice", defaultPrice);
}

}  // namespace Orvn
