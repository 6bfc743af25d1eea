#pragma once
// One kind of shop page (common characters, legendary skates, ...): its colours, the
// template of its cells and how its items are unlocked. A level's settings may name
// one, so the shop opens on that kind of page.
//   {"name": "CommonCharacters", "kind": "RarityAsset", "shopColorTheme": "CommonTheme",
//    "cellPrefab": "ShopItemCell", "unlockMode": "Shop"}
// unlockMode is the UnlockMode's name ("Shop", "Gift", "WatchAds", "Buy", "VIP", "Events").
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Object.h"
#include "game/shop/GDEShopItemData.h"
#include "game/shop/ShopViewColorTheme.h"

namespace Orvn {

class RarityAsset : public engine::DataAsset {
 public:
  engine::Ref<ShopViewColorTheme> shopColorTheme;
  std::string cellPrefab;
  Orvn::UnlockMode unlockMode = Orvn::UnlockMode::Shop;

  ShopViewColorTheme* ShopColorTheme() const { return shopColorTheme.Get(); }
  // White, white and the default gradient without a theme.
  engine::Color MainColor() const;
  engine::Color SecondaryColor() const;
  engine::Gradient Gradient() const;
  const std::string& CellPrefab() const { return cellPrefab; }
  Orvn::UnlockMode UnlockMode() const { return unlockMode; }

  void Read(engine::FieldReader& r) override;
};

// "Shop", "WatchAds", ... and back; Unknown for a name that is none of them.
const char* UnlockModeName(UnlockMode mode);
UnlockMode UnlockModeFromName(std::string_view name);

}  // namespace Orvn
