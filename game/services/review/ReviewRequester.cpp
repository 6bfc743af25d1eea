/*
 * Measures each attempt against a threshold read from the DVR values at that moment, then hands
 * the callback either to the pop-up or straight back.
 */
#include "game/services/review/ReviewRequester.h"

#include "game/services/DVR.h"
#include "game/services/review/RatePopup.h"

namespace Orvn {

int32_t ReviewRequester::FirstReviewAttemptsBeforeSuccess() {
  return static_cast<int32_t>(DVR::Values().RATING_POPUP_MIN_LEVEL);
}

int32_t ReviewRequester::ReviewRequestFrequency() {
  return static_cast<int32_t>(DVR::Values().RATING_POPUP_FREQUENCY_LEVEL);
}

bool ReviewRequester::TriggerStoreReview(std::function<void()> callback) {
  ++requestAttemptCount;
  const int32_t due = isFirstRequest ? FirstReviewAttemptsBeforeSuccess() : ReviewRequestFrequency();
  // With a first threshold of 3 and a frequency of 5, attempts 3, 8 and 13 get through.
  if (requestAttemptCount >= due) {
    requestAttemptCount = 0;
    isFirstRequest = false;
    ++popupRequests;
    RatePopup::Instance().ShowRatePopup(std::move(callback));
    return true;
  }
  if (callback) callback();
  return false;
}

}  // namespace Orvn
