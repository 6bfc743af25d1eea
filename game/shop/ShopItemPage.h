#pragma once
// One page of the shop: its items in display order, its kind (colours, cell template,
// unlock mode) and the price of a random unlock on it.
//   {"name": "CommonCharactersPage", "kind": "ShopItemPage", "items": "CommonCharacters",
//    "categoryInfo": "CommonCharacterKind", "groupName": "Common",
//    "specialPricedUnlocks": 2, "specialPrice": 250, "defaultPrice": 1000}
// A random unlock costs specialPrice while fewer than specialPricedUnlocks of the page's
// items are purchased (by any means: random unlock, rewards, gifts), defaultPrice after.
#include <string>

#include "engine/assets/DataAsset.h"
#include "game/core/BaseReference.h"
#include "game/shop/RarityAsset.h"
#include "game/shop/ShopItemCollection.h"

namespace Orvn {

class ShopItemPage : public engine::DataAsset {
 public:
  BaseReference<bool> isEnabled{true};
  engine::Ref<ShopItemCollection> items;
  engine::Ref<RarityAsset> categoryInfo;
  BaseReference<std::string> groupName;
  BaseReference<int> specialPricedUnlocks{0};
  BaseReference<float> specialPrice{0.0f};
  BaseReference<float> defaultPrice{0.0f};

  bool IsEnabled() const { return isEnabled.Value(); }
  void IsEnabled(bool value) { isEnabled.Value(value); }
  ShopItemCollection* Items() const { return items.Get(); }
  RarityAsset* CategoryInfo() const { return categoryInfo.Get(); }
  std::string Name() const { return groupName.Value(); }
  Orvn::UnlockMode UnlockMode() const { return categoryInfo ? categoryInfo->UnlockMode() : UnlockMode::Unknown; }
  int SpecialPricedUnlocks() const { return specialPricedUnlocks.Value(); }
  void SpecialPricedUnlocks(int value) { specialPricedUnlocks.Value(value); }
  float SpecialPrice() const { return specialPrice.Value(); }
  float DefaultPrice() const { return defaultPrice.Value(); }

  int UnlockedCount() const;
  bool UseSpecialPrice() const { return UnlockedCount() < SpecialPricedUnlocks(); }
  // The price of a random unlock now.
  float RandomUnlockPrice() const { return UseSpecialPrice() ? SpecialPrice() : DefaultPrice(); }
  bool IsCompletelyUnlocked() const;
  bool HasNewItems() const;
  // Bound in scene data (the VIP subscription's pages, debugging); saved once for the page.
  void SetAllPurchased(bool purchased);

  void Read(engine::FieldReader& r) override;
};

}  // namespace Orvn
