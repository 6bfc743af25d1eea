/*
 * Decides whether a level-complete panel carries the offer, and switches the offer's view on or
 * off. The decision advances a counter, so it should be asked once per panel.
 */
#include "game/services/store/NoAdsPurchaseOffer.h"

#include "engine/scene/GameObject.h"

namespace Orvn {

void NoAdsPurchaseOfferSettings::Read(engine::FieldReader& r) {
  r.Optional("minLevelShow", minLevelShow);
  r.Optional("attemptsBetweenShow", attemptsBetweenShow);
  if (minLevelShow < 1) r.Fail("minLevelShow", "a level of 1 or more");
  if (attemptsBetweenShow < 0) r.Fail("attemptsBetweenShow", "0 or more panels");
}

bool NoAdsPurchaseOffer::TestShowOffer() {
  if (!areIapEnabled.Value() || !areAdsEnabled.Value()) return false;
  const NoAdsPurchaseOfferSettings defaults;
  const NoAdsPurchaseOfferSettings& s = settings.Get() ? *settings.Get() : defaults;
  const int level = currentLevel.Value();
  if (level < s.minLevelShow) return false;
  // The minimum level itself shows the offer without touching the counter.
  if (level == s.minLevelShow) return true;
  // With attemptsBetweenShow at 1, the first panel past the minimum level counts 1 and is skipped;
  // the second counts 2, shows and restarts the count.
  if (++attemptsSinceLastShow <= s.attemptsBetweenShow) return false;
  attemptsSinceLastShow = 0;
  return true;
}

void NoAdsPurchaseOffer::ShowOffer(bool show) {
  if (engine::Transform* view = noAdsOfferView.Get()) view->gameObject().SetActive(show);
}

}  // namespace Orvn
