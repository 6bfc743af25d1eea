#pragma once
// The store's buttons on the game's screens: the no-ads offer on the level-complete
// panel (hidden until its schedule shows it) and the restore button under the settings.
#include "engine/scene/GameObject.h"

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
};

class StoreScreens {
 public:
  static constexpr const char* kRestoreButton = "RestorePurchasesButton";
  // `levelComplete` is the panel's object (it asks it for the offer); `settings` the settings panel's.
  static StoreParts Build(engine::GameObject& levelComplete, engine::GameObject& settings);
};

}  // namespace Orvn
