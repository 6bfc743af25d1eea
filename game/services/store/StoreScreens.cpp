#include "game/services/store/StoreScreens.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "game/flow/screens/ScreenLayouts.h"
#include "game/services/store/NoAdsPurchaseOffer.h"
#include "game/services/store/PurchaseStoreProduct.h"
#include "game/services/store/RestorePurchases.h"
#include "game/services/store/StoreProductView.h"

namespace Orvn {
namespace {

using engine::GameObject;

GameObject& Node(GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 pos,
                 engine::Vector2 size) {
  GameObject& o = parent.scene().CreateObject(name, &parent.transform());
  o.AddComponent<engine::UIRect>().Place(anchor, pos, size);
  return o;
}

engine::Label& Text(GameObject& o, const std::string& text, float size) {
  auto& l = o.AddComponent<engine::Label>();
  l.text = text;
  l.fontSize = size;
  return l;
}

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
  Text(Node(button, "Caption", {0.5f, 1}, {0, -32}, {280, 50}), "NO ADS", 40);
  auto& price = button.AddComponent<StoreProductView>();
  price.priceLabel = &Text(Node(button, "Price", {0.5f, 0}, {0, 30}, {280, 44}), "-", 30);
  parts.noAdsPrice = &price;
  auto& purchase = button.AddComponent<PurchaseStoreProduct>();
  parts.noAdsPurchase = &purchase;
  engine::Ref<PurchaseStoreProduct> buy(&purchase);
  button.GetComponent<engine::Button>()->onClick.Add([buy] {
    if (PurchaseStoreProduct* p = buy.Get()) p->AttemptPurchase();
  });
  auto& offer = levelComplete.AddComponent<NoAdsPurchaseOffer>();
  offer.noAdsOfferView = &button.transform();
  parts.noAdsOffer = &offer;
  button.SetActive(false);

  GameObject& restore = Node(settings, kRestoreButton, {0.5f, 0.5f}, {0, -450}, {520, 110});
  Pill(restore, {0, 0, 0, 0.45f});
  Text(Node(restore, "Caption", {0.5f, 0.5f}, {0, 0}, {500, 110}), "RESTORE PURCHASES", 38);
  auto& restorer = restore.AddComponent<RestorePurchases>();
  parts.restore = &restorer;
  engine::Ref<RestorePurchases> ask(&restorer);
  restore.GetComponent<engine::Button>()->onClick.Add([ask] {
    if (RestorePurchases* r = ask.Get()) r->DoRestorePurchases();
  });
  return parts;
}

}  // namespace Orvn
