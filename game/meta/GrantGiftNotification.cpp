/*
 * Opens a gift box on a tap, using the prize given to Hold or drawing one at that moment.
 */
#include "game/meta/GrantGiftNotification.h"

namespace Orvn {

void GrantGiftNotification::Awake() {
  UiElementViewInterface::Awake();
  ResetBox();
}

void GrantGiftNotification::Hold(const RewardData& prize, int64_t owedPayment) {
  prize_ = prize;
  preOwed_ = owedPayment;
}

void GrantGiftNotification::OpenGiftButtonClicked() {
  // DrawPrize runs only when no prize is held, so it does not replace one handed in.
  if (opening_ || (!prize_ && !DrawPrize())) return;
  StartRoutine(OpenIE({}));
}

}  // namespace Orvn
