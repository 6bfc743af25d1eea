#pragma once
// Counts review attempts in this run of the app and passes only some to the
// rate-the-app pop-up: the first after a few attempts, then one in every few.
#include <cstdint>
#include <functional>

#include "game/flow/SingletonComponent.h"

namespace Orvn {

class ReviewRequester final : public SingletonComponent<ReviewRequester> {
 public:
  int32_t requestAttemptCount = 0;
  bool isFirstRequest = true;
  // Attempts passed on to the pop-up package in this run of the app.
  int32_t popupRequests = 0;

  static int32_t FirstReviewAttemptsBeforeSuccess();
  static int32_t ReviewRequestFrequency();

  // One attempt; `callback` comes when it is over (at once when no pop-up is shown).
  // Tells whether the attempt reached the pop-up.
  bool TriggerStoreReview(std::function<void()> callback);

  std::string TypeName() const override { return "ReviewRequester"; }
};

}  // namespace Orvn
