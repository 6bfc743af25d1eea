#pragma once
// The store's buttons on the game's screens: the no-ads offer on the level-complete
// panel (hidden until its schedule shows it) and the restore button under the settings.
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"

namespace Orvn {

class NoAdsPurchaseOffer;
class PurchaseStoreProduct;
class RestorePurchases;
class StoreProductView;

struct StoreParts {
  NoAdsPurchaseOffer* noAdsOffer = nullptr;
  PurchaseStoreProduct* noAdsPurchase = nullptr;
  StoreProductView* noAdsPrice = nullptr;
  RestorePurchases* restore = nullptr;
  // The VIP screen: its subscription's price and buy button.
  StoreProductView* vipPrice = nullptr;
  PurchaseStoreProduct* vipPurchase = nullptr;
};

class StoreScreens {
 public:
  static constexpr const char* kRestoreButton = "RestorePurchasesButton";
  static constexpr const char* kVipOffer = "VipOffer";
  static constexpr const char* kVipSubscribeButton = "VipSubscribeButton";
  static constexpr const char* kVipCloseButton = "VipCloseButton";
  // `levelComplete` is the panel's object (it asks it for the offer); `settings` the settings panel's.
  static StoreParts Build(engine::GameObject& levelComplete, engine::GameObject& settings);
  // The VIP screen, a panel of its own over the menu.
  static void BuildVip(engine::UIRoot& root, StoreParts& parts);
};

}  // namespace Orvn
