/*
 * Offers one drawn gift per showing in exchange for a rewarded ad. OnShowStart resets the box and
 * draws; both click handlers lead to TryGrantGift, which plays the ad, and a successful ad leads
 * to GrantGift and the reveal in OpenIE. Once paid, the prize is dropped, which blocks further
 * taps until another is drawn.
 */
#include "game/meta/GiftOfferView.h"

#include <algorithm>

#include "game/services/ads/AdManager.h"
#include "game/services/analytics/GameAnalytics.h"

namespace Orvn {

void GiftOfferView::OnShowStart() {
  GameAnalytics::NewDesignEvent("Rewarded:Meta:Gift:Displayed");
  UpdateGiftConditionals();
  // Must come before the lines below: it switches the buttons on and shrinks the continue button,
  // and they correct both when no prize was drawn.
  ResetBox();
  const bool offered = DrawPrize();
  if (engine::GameObject* b = buttons.Get()) b->SetActive(offered);
  if (engine::GameObject* none = nothingView.Get()) none->SetActive(!offered);
  // Without a gift there is only the way out.
  if (!offered)
    if (engine::Transform* t = continueButton.Get()) t->SetLocalScale(engine::Vec3::one);
}

void GiftOfferView::OnHideEnd() {
  if (engine::Transform* t = continueButton.Get()) t->SetLocalScale(engine::Vec3::zero);
}

void GiftOfferView::UpdateGiftConditionals() {
  const bool locked = std::any_of(unlockablePages.begin(), unlockablePages.end(), [](const auto& page) {
    return page && !page->IsCompletelyUnlocked();
  });
  // Both conditions must hold: with a minimum of 5, level 4 gives false, and so does level 5 when
  // every page set is completely unlocked.
  gemsGiftEnabled.Value(currentLevel.Value() >= minLevelToGemGifts.Value() && locked);
}

void GiftOfferView::OnGiftClicked() {
  GameAnalytics::NewDesignEvent("UI:Gifts:Clicked:Gift");
  TryGrantGift();
}

void GiftOfferView::OnOpenGiftButtonClicked() {
  GameAnalytics::NewDesignEvent("UI:Gifts:Clicked:Button");
  TryGrantGift();
}

void GiftOfferView::TryGrantGift() {
  if (!prize_ || opening_) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  engine::Ref<GiftOfferView> self(this);
  ads->PlayRewardedAd([self](bool success) {
    GiftOfferView* view = self.Get();
    // The view may be gone by the time the ad ends, and an ad without success grants nothing.
    if (!view || !success) return;
    GameAnalytics::NewDesignEvent("Rewarded:Meta:Gift:Watched");
    view->GrantGift();
  });
}

void GiftOfferView::GrantGift() {
  // Checked again because the prize or the opening state may have changed while the ad played.
  if (!prize_ || opening_) return;
  engine::Ref<GiftOfferView> self(this);
  StartRoutine(OpenIE([self] {
    // One gift per showing: the next is drawn when the offer shows again.
    if (GiftOfferView* v = self.Get()) v->prize_.reset();
  }));
}

}  // namespace Orvn
