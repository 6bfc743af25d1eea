/*
 * Builds the store's buttons and the VIP offer in code and wires each click to the component that
 * talks to the store. Build makes the StoreParts and BuildVip adds the VIP entries to it, so Build
 * comes first. The parts are plain pointers to components owned by the scene. No product is
 * assigned here, so the price labels keep "-" and the buy buttons have nothing to buy until one is
 * set through the parts.
 */
#include "game/services/store/StoreScreens.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRect.h"
#include "game/flow/screens/ClosablePanel.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/flow/screens/UiParts.h"
#include "game/services/store/NoAdsPurchaseOffer.h"
#include "game/services/store/PurchaseStoreProduct.h"
#include "game/services/store/RestorePurchases.h"
#include "game/services/store/StoreProductView.h"

namespace Orvn {
namespace {

using engine::GameObject;
using ui::Node;
using ui::Text;

// Adds both the tinted face and the Button, so it must run before any code that looks the Button
// up to attach a click.
engine::Button& Pill(GameObject& o, engine::Color color) {
  auto& face = o.AddComponent<engine::Image>();
  face.sprite = "button";
  face.color = color;
  return o.AddComponent<engine::Button>();
}

}  // namespace

StoreParts StoreScreens::Build(GameObject& levelComplete, GameObject& settings) {
  StoreParts parts;
  // Top left of the panel, opposite the gem balance: "NO ADS" and the price.
  GameObject& button = Node(levelComplete, ScreenNames::kNoAdsButton, {0, 1}, {190, -110}, {300, 110});
  Pill(button, {0.95f, 0.25f, 0.45f, 1});
  ui::Words(Node(button, "Caption", {0.5f, 1}, {0, -32}, {280, 50}), "NO_ADS", 40);
  auto& price = button.AddComponent<StoreProductView>();
  price.priceLabel = &Text(Node(button, "Price", {0.5f, 0}, {0, 30}, {280, 44}), "-", 30);
  parts.noAdsPrice = &price;
  auto& purchase = button.AddComponent<PurchaseStoreProduct>();
  parts.noAdsPurchase = &purchase;
  // The click keeps a Ref and checks it on each press, so a component that has gone makes the
  // press do nothing.
  engine::Ref<PurchaseStoreProduct> buy(&purchase);
  button.GetComponent<engine::Button>()->onClick.Add([buy] {
    if (PurchaseStoreProduct* p = buy.Get()) p->AttemptPurchase();
  });
  // The offer sits on the panel and not on the button it shows and hides, so hiding the button
  // leaves the offer itself active.
  auto& offer = levelComplete.AddComponent<NoAdsPurchaseOffer>();
  offer.noAdsOfferView = &button.transform();
  parts.noAdsOffer = &offer;
  // Hidden until ShowOffer(true) switches it on.
  button.SetActive(false);

  // Below the settings box (its bottom edge is at -435).
  GameObject& restore = Node(settings, kRestoreButton, {0.5f, 0.5f}, {0, -560}, {520, 110});
  Pill(restore, {0, 0, 0, 0.45f});
  ui::Words(Node(restore, "Caption", {0.5f, 0.5f}, {0, 0}, {500, 110}), "RESTORE_PURCHASES", 38);
  auto& restorer = restore.AddComponent<RestorePurchases>();
  parts.restore = &restorer;
  // Same guard as for the purchase button: the restorer is looked up at each press.
  engine::Ref<RestorePurchases> ask(&restorer);
  restore.GetComponent<engine::Button>()->onClick.Add([ask] {
    if (RestorePurchases* r = ask.Get()) r->DoRestorePurchases();
  });
  return parts;
}

// Expects the parts returned by Build and fills in only the VIP price and purchase. The offer is a
// full-screen object under the root, with a shade behind a centred box.
void StoreScreens::BuildVip(engine::UIRoot& root, StoreParts& parts) {
  GameObject& o = root.gameObject().scene().CreateObject(kVipOffer, &root.gameObject().transform());
  o.AddComponent<engine::UIRect>().Stretch();
  o.AddComponent<engine::UIElement>().category = ScreenNames::kCategory;
  // The shade is on the stretched root object, so it covers the whole screen and not just the box.
  auto& shade = o.AddComponent<engine::Image>();
  shade.color = {0.02f, 0.03f, 0.08f, 0.7f};
  GameObject& box = Node(o, "Box", {0.5f, 0.5f}, {0, 60}, {860, 900});
  auto& panel = box.AddComponent<engine::Image>();
  panel.sprite = "panel";
  panel.color = {0.30f, 0.16f, 0.42f, 0.97f};
  ui::Words(Node(box, "Title", {0.5f, 1}, {0, -130}, {760, 140}), "VIP", 110).color = {1.0f, 0.76f, 0.18f, 1};
  ui::Words(Node(box, "Benefit", {0.5f, 1}, {0, -290}, {760, 70}), "NO_MORE_ADS", 50);
  ui::Words(Node(box, "Renewal", {0.5f, 1}, {0, -370}, {760, 60}), "RENEWED_WEEKLY", 36);
  GameObject& buy = Node(box, kVipSubscribeButton, {0.5f, 0}, {0, 260}, {600, 170});
  Pill(buy, {0.27f, 0.80f, 0.45f, 1});
  ui::Words(Node(buy, "Caption", {0.5f, 1}, {0, -50}, {560, 70}), "SUBSCRIBE", 52);
  // The view is on the buy button, so the price label refreshes whenever that button is enabled.
  auto& price = buy.AddComponent<StoreProductView>();
  price.priceLabel = &Text(Node(buy, "Price", {0.5f, 0}, {0, 45}, {560, 56}), "-", 38);
  parts.vipPrice = &price;
  auto& purchase = buy.AddComponent<PurchaseStoreProduct>();
  parts.vipPurchase = &purchase;
  engine::Ref<PurchaseStoreProduct> ask(&purchase);
  buy.GetComponent<engine::Button>()->onClick.Add([ask] {
    if (PurchaseStoreProduct* p = ask.Get()) p->AttemptPurchase();
  });
  // A child of the full-screen object and not of the box, so it is placed from the bottom of the
  // screen.
  GameObject& close = Node(o, kVipCloseButton, {0.5f, 0}, {0, 300}, {360, 120});
  Pill(close, {0, 0, 0, 0.45f});
  ui::Words(Node(close, "Caption", {0.5f, 0.5f}, {0, 0}, {340, 120}), "NO_THANKS", 42);
  // Refers to the whole offer, so closing hides the shade and the box together.
  engine::Ref<engine::UIElement> self(o.GetComponent<engine::UIElement>());
  close.GetComponent<engine::Button>()->onClick.Add([self] {
    if (engine::UIElement* p = self.Get()) p->Hide(true);
  });
  // Comes after the close button is built, because that button is passed in as the panel's way
  // out.
  MakeClosable(o, {close.GetComponent<engine::Button>()}).AddBackdrop();
  // Left inactive once everything is wired; whoever presents the offer has to activate it.
  o.SetActive(false);
}

}  // namespace Orvn
