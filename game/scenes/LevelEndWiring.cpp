#include "game/scenes/LevelEndWiring.h"

#include "game/core/BoolObserver.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRoot.h"
#include "game/core/SharedVariables.h"
#include "game/economy/offer/MultiplyCurrencyOfferController.h"
#include "game/economy/offer/MultiplyCurrencyOfferView.h"
#include "game/flow/screens/GraphEventButton.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/hero/eol/LevelCompletedView.h"
#include "game/level/SegmentCatalogue.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/AdWarningNotification.h"
#include "game/services/analytics/SendSubscriptionActionEvent.h"
#include "game/services/store/NoAdsPurchaseOffer.h"
#include "game/services/store/PurchaseStoreProduct.h"
#include "game/services/store/RestorePurchases.h"
#include "game/services/store/StoreClock.h"
#include "game/services/store/StoreProduct.h"
#include "game/services/store/StoreProductView.h"
#include "game/services/store/StoreScreens.h"
#include "game/shop/unlocks/NextUnlockView.h"
#include "game/shop/unlocks/UnlockNotifications.h"

namespace Orvn::LevelEndWiring {

using engine::GameObject;
using engine::Scene;

namespace {
// A short note low on the screen, as the ads' warning is shown.
void Toast(const std::string& message) {
  if (engine::UIRoot* ui = engine::UIRoot::Main())
    ui->ShowNotification(AdWarningNotification(), {.title = "", .message = message, .duration = 2.5f, .queued = false});
}

// What the player is told of a purchase or a restore that did not go through (a cancel is the player's own).
void TellStoreFailures(PurchaseStoreProduct& purchase) {
  purchase.purchaseFailed.Add([] { Toast("The purchase did not go through"); });
}

// The VIP screen sells the weekly subscription; subscribing removes the ads and closes it.
void WireVip(Scene& scene, engine::AssetRegistry& registry) {
  auto* vip = registry.Find<StoreProduct>("VipWeeklyProduct");
  for (auto* price : scene.FindObjectsOfType<StoreProductView>(true))
    if (price->gameObject().name() == StoreScreens::kVipSubscribeButton) price->storeProduct = vip;
  for (auto* purchase : scene.FindObjectsOfType<PurchaseStoreProduct>(true)) {
    if (purchase->gameObject().name() != StoreScreens::kVipSubscribeButton) continue;
    purchase->product = vip;
    TellStoreFailures(*purchase);
    engine::Ref<StoreProduct> product(vip);
    purchase->purchaseSuccess.Add([product] {
      if (StoreProduct* p = product.Get()) p->Active(true);
      if (AdManager* ads = AdManager::Instance()) ads->RemoveAds(true);
      SendSubscriptionActionEvent bought;
      bought.action = SendSubscriptionActionEvent::Action::PurchasedWeekly;
      bought.openMode = BaseReference<std::string>(std::string("Popup"));
      bought.SendAnalyticEvent();
      if (engine::UIRoot* ui = engine::UIRoot::Main())
        if (engine::UIElement* screen = ui->FindElement(StoreScreens::kVipOffer)) screen->Hide(true);
    });
  }
}

}  // namespace

// The multiply offer: the controller beside the flow that drives it, its multiplier published
// for the flow's multiplication, and every offer view on the panel told of each level's offer.
// A tap on an offer button asks the flow for the ad and spends the button for this level.
void WireMultiplyOffer(Scene& scene, GameObject& game, engine::flow::FlowGraphOwner& owner,
                       engine::AssetRegistry& registry) {
  auto& offers = game.AddComponent<MultiplyCurrencyOfferController>();
  if (auto* multiplier = registry.Find<IntVariable>("MultiplyOfferMultiplier"))
    offers.currentOfferMultiplier = BaseReference<int>(*multiplier);
  for (MultiplyCurrencyOfferView* view : scene.FindObjectsOfType<MultiplyCurrencyOfferView>(true)) {
    engine::Ref<MultiplyCurrencyOfferView> ref(view);
    offers.onOfferUpdated.Add(*view, [ref](MultiplyCurrencyOffer* offer) { ref->SetOffer(offer); });
    view->SetOffer(nullptr);
    engine::Transform* button = view->offerButton.Get();
    if (!button) continue;
    auto& sender = button->gameObject().AddComponent<GraphEventButton>();
    sender.graph = &owner;
    sender.eventName = "Multiply";
    if (auto* press = button->gameObject().GetComponent<engine::Button>()) {
      engine::Ref<engine::GameObject> spent(&button->gameObject());
      press->onClick.Add([spent] {
        if (engine::GameObject* b = spent.Get()) b->SetActive(false);
      });
    }
  }
}

// The panel's unlock list reads the catalogue's features and segment kinds; the next-unlock
// line follows the level, and a new level puts the list away until the next unlock.
void WireUnlocks(Scene& scene, const SegmentCatalogue& catalogue, engine::AssetRegistry& registry) {
  auto* notifications = scene.FindObjectOfType<UnlockNotifications>(true);
  auto* next = scene.FindObjectOfType<NextUnlockView>(true);
  auto* level = registry.Find<IntVariable>("CurrentLevel");
  if (!notifications || !level) return;
  notifications->unlockables.clear();
  for (const auto& feature : catalogue.Features()) notifications->unlockables.push_back(feature.get());
  notifications->segments = &catalogue.Segments();
  notifications->currentLevel = BaseReference<int>(*level);
  notifications->Setup();
  engine::Ref<UnlockNotifications> list(notifications);
  engine::Ref<NextUnlockView> line(next);
  auto refresh = [list, line] {
    UnlockNotifications* n = list.Get();
    if (!n) return;
    n->ShowNotificationView(false);
    if (NextUnlockView* v = line.Get()) v->NextUnlock(n->NextUnlock());
  };
  if (next) next->currentLevel = BaseReference<int>(*level);
  level->AddListener(refresh);
  refresh();
}

// The store: its answers ticked with the frames; the no-ads offer on the level-complete panel
// on its schedule; buying or restoring no-ads removes the ads at once (the banner too), and
// the stored flag keeps them removed after every restart, with or without the store.
void WireStore(Scene& scene, GameObject& game, engine::AssetRegistry& registry) {
  game.AddComponent<StoreClock>();
  auto* removed = registry.Find<BoolVariable>("AdsRemoved");
  auto* adsEnabled = registry.Find<BoolVariable>("AreAdsEnabled");
  auto* iapEnabled = registry.Find<BoolVariable>("AreIapEnabled");
  auto* noAds = registry.Find<StoreProduct>("NoAdsProduct");
  if (removed) {
    // Woken once its lists are bound: it answers the flag's value at once, then every change.
    GameObject& o = scene.CreateObject("AdsRemovedObserver", &game.transform());
    o.SetActive(false);
    auto& observer = o.AddComponent<BoolObserver>();
    observer.value = engine::Ref<BaseVariable<bool>>(removed);
    engine::Ref<BoolVariable> enabled(adsEnabled);
    observer.onBoolTrue.Add([enabled] {
      if (BoolVariable* e = enabled.Get()) e->Value(false);
      if (AdManager* ads = AdManager::Instance()) ads->RemoveAds(true);
    });
    observer.onBoolFalse.Add([enabled] {
      if (BoolVariable* e = enabled.Get()) e->Value(true);
    });
    o.SetActive(true);
  }
  auto* offer = scene.FindObjectOfType<NoAdsPurchaseOffer>(true);
  PurchaseStoreProduct* purchase = nullptr;
  for (auto* p : scene.FindObjectsOfType<PurchaseStoreProduct>(true))
    if (p->gameObject().name() == ScreenNames::kNoAdsButton) purchase = p;
  StoreProductView* price = nullptr;
  for (auto* p : scene.FindObjectsOfType<StoreProductView>(true))
    if (p->gameObject().name() == ScreenNames::kNoAdsButton) price = p;
  if (offer) {
    if (auto* level = registry.Find<IntVariable>("CurrentLevel")) offer->currentLevel = BaseReference<int>(*level);
    if (adsEnabled) offer->areAdsEnabled = BaseReference<bool>(*adsEnabled);
    if (iapEnabled) offer->areIapEnabled = BaseReference<bool>(*iapEnabled);
    offer->settings = registry.Find<NoAdsPurchaseOfferSettings>("NoAdsOfferSettings");
  }
  if (price) price->storeProduct = noAds;
  if (purchase) {
    purchase->product = noAds;
    TellStoreFailures(*purchase);
    engine::Ref<NoAdsPurchaseOffer> shown(offer);
    engine::Ref<StoreProduct> product(noAds);
    purchase->purchaseSuccess.Add([shown, product] {
      if (StoreProduct* p = product.Get()) p->Active(true);
      if (NoAdsPurchaseOffer* o = shown.Get()) o->ShowOffer(false);
    });
  }
  WireVip(scene, registry);
  if (auto* restore = scene.FindObjectOfType<RestorePurchases>(true)) {
    restore->restoreSuccess.Add([] { Toast("Purchases restored"); });
    restore->restoreFailed.Add([] { Toast("The store could not restore your purchases"); });
  }
  if (auto* panel = scene.FindObjectOfType<LevelCompletedView>(true); panel && offer) {
    engine::Ref<NoAdsPurchaseOffer> o(offer);
    panel->hideNoAdsOffer.Add([o] {
      if (NoAdsPurchaseOffer* n = o.Get()) n->ShowOffer(false);
    });
    panel->showNoAdsOffer.Add([o] {
      if (NoAdsPurchaseOffer* n = o.Get()) n->ShowOffer(true);
    });
  }
}

}  // namespace Orvn::LevelEndWiring
