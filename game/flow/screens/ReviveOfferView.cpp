/*
 * Turns the controller's elapsed share into a bar value and whole seconds; without a controller
 * the offer shows as full.
 */
#include "game/flow/screens/ReviveOfferView.h"

#include <cmath>
#include <string>

#include "game/flow/GameController.h"

namespace Orvn {

void ReviveOfferView::Refresh() {
  const GameController* c = GameController::Instance();
  const float elapsed = c ? c->ReviveOfferElapsedTimeNormalized : 0.0f;
  const float left = 1.0f - std::clamp(elapsed, 0.0f, 1.0f);
  if (engine::ProgressBar* bar = timeLeftBar.Get()) bar->SetValueImmediate(left);
  // Rounds up, so 4.2 shows as 5; the small subtraction keeps float noise such as 5.00001 from
  // showing as 6.
  const int seconds = static_cast<int>(std::ceil(left * std::max(0.0f, offerSeconds.Value()) - 1e-4f));
  if (engine::Label* label = secondsLeftLabel.Get(); label && seconds != shownSeconds_) {
    label->SetText(std::to_string(seconds));
    shownSeconds_ = seconds;
  }
}

}  // namespace Orvn
