/*
 * Ties each kind name that content writes in its "kind" field to the class that reads the asset.
 * The names are part of the content format, so a name changed here must be changed in the content
 * too.
 */
#include "game/shop/ShopKinds.h"

#include "engine/assets/AssetRegistry.h"
#include "game/shop/GDEShopItemVariable.h"
#include "game/shop/RarityAsset.h"
#include "game/shop/ShopItemCollection.h"
#include "game/shop/ShopItemPage.h"
#include "game/shop/ShopItemPageCollection.h"
#include "game/shop/ShopViewColorTheme.h"

namespace Orvn {

void RegisterShopKinds(engine::AssetRegistry& registry) {
  registry.RegisterKind<ShopItemCollection>("ShopItemCollection");
  registry.RegisterKind<ShopViewColorTheme>("ShopViewColorTheme");
  registry.RegisterKind<RarityAsset>("RarityAsset");
  registry.RegisterKind<ShopItemPage>("ShopItemPage");
  registry.RegisterKind<ShopItemPageCollection>("ShopItemPageCollection");
  registry.RegisterKind<GDEShopItemVariable>("GDEShopItemVariable");
}

}  // namespace Orvn
