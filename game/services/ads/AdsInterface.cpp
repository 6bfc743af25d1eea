/*
 * Turns a rewarded video's result into the success or the fail callbacks; without an ad manager it
 * fails at once.
 */
#include "game/services/ads/AdsInterface.h"

#include "game/services/ads/AdManager.h"

namespace Orvn {

void AdsInterface::PlayRewarded() {
  AdManager* m = AdManager::Instance();
  if (!m) {
    if (rewardedAdFail) rewardedAdFail.Invoke();
    return;
  }
  // This component may be destroyed before the video reports; the Ref then yields null and the
  // result is dropped.
  engine::Ref<AdsInterface> self(this);
  m->PlayRewardedAd([self](bool earned) {
    AdsInterface* me = self.Get();
    if (!me) return;
    if (earned) {
      if (me->rewardedAdSuccess) me->rewardedAdSuccess.Invoke();
    } else if (me->rewardedAdFail) {
      me->rewardedAdFail.Invoke();
    }
  });
}

}  // namespace Orvn
