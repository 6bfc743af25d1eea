/*
 * Switches the parts of the level-complete panel on and off and forwards the offer and the payment
 * to what the scene bound. Reinitialize has to run before the offer view is revealed, since it
 * decides which variant's offer view the panel refers to.
 */
#include "game/hero/eol/LevelCompletedView.h"

#include "engine/scene/GameObject.h"

namespace Orvn {
namespace {

// Searches depth-first below t, which is itself not tested; the first match in hierarchy order
// wins.
engine::Transform* FindByName(engine::Transform& t, std::string_view name) {
  for (engine::Transform* c : t.children()) {
    if (c->gameObject().name() == name) return c;
    if (engine::Transform* found = FindByName(*c, name)) return found;
  }
  return nullptr;
}

void SetShown(const engine::Ref<engine::Transform>& t, bool shown) {
  if (engine::Transform* p = t.Get()) p->gameObject().SetActive(shown);
}

}  // namespace

void LevelCompletedView::Reinitialize(int32_t levelType, engine::DataAsset* offer) {
  SetShown(gemRushLevelCompleteView, levelType == kGemRush);
  SetShown(obstacleLevelCompleteView, levelType == kObstacles);
  // Other level types keep the offer view they had.
  const engine::Ref<engine::Transform>* variant = levelType == kObstacles ? &obstacleLevelCompleteView
                                                  : levelType == kGemRush ? &gemRushLevelCompleteView
                                                                          : nullptr;
  // If the variant holds no such object the reference becomes null, and SetShown then skips it.
  if (variant && variant->Get()) MultiplyCurrencyOfferView = FindByName(*variant->Get(), kOfferViewName);
  MultiplyCurrencyOffer = offer;
  if (setCurrencyOffer) setCurrencyOffer.Invoke(offer);
  SetShown(MultiplyCurrencyOfferView, false);
  SetShown(ContinueButton, false);
}

void LevelCompletedView::ShowNoAdsOffer(bool isVisible) {
  auto& list = isVisible ? showNoAdsOffer : hideNoAdsOffer;
  if (list) list.Invoke();
}

void LevelCompletedView::PlayClaimCollectedAnimation(std::function<void()> callback) {
  // The reference holds a plain Component, so the cast finds out whether it can pay; null or
  // another type falls through to the immediate callback.
  if (auto* deposit = dynamic_cast<ICurrencyDeposit*>(depositCurrency.Get())) {
    deposit->DepositAmount(std::move(callback));
    return;
  }
  // Nothing to pay through: the flow waiting for the payment goes on.
  if (callback) callback();
}

}  // namespace Orvn
