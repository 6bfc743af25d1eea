/*
 * Takes an offer and pushes it into the scene: the button is toggled, the formatters get the
 * current multiplier and one of two look callbacks fires. A null offer only hides the button;
 * texts and look stay as they were. The formatter list is a snapshot, so FindTextFormatters has to
 * run again after children change.
 */
#include "game/economy/offer/MultiplyCurrencyOfferView.h"

#include "engine/scene/GameObject.h"
#include "game/economy/offer/MultiplyCurrencyOffer.h"

namespace Orvn {
namespace {

void Collect(engine::Transform& t, std::vector<engine::Ref<TextFormatterInt>>& out) {
  for (engine::Transform* c : t.children()) {
    for (auto& component : c->gameObject().components())
      if (auto* f = dynamic_cast<TextFormatterInt*>(component.get())) out.emplace_back(f);
    // Recursion reaches descendants at every depth, but formatters on the starting object itself
    // are not collected.
    Collect(*c, out);
  }
}

}  // namespace

void MultiplyCurrencyOfferView::SetOffer(MultiplyCurrencyOffer* offer) {
  offer_ = offer;
  if (engine::Transform* button = offerButton.Get()) button->gameObject().SetActive(offer != nullptr);
  if (!offer) return;
  for (auto& f : multiplier)
    if (TextFormatterInt* formatter = f.Get()) formatter->Value(offer->CurrentMultiplier());
  auto& look = offer->IsSpecialOffer ? showSpecialOffer : hideSpecialOffer;
  if (look) look.Invoke();
}

void MultiplyCurrencyOfferView::Show(bool show) { gameObject().SetActive(show); }

void MultiplyCurrencyOfferView::FindTextFormatters() {
  multiplier.clear();
  Collect(transform(), multiplier);
}

}  // namespace Orvn
