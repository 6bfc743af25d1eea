#include "game/services/review/RatePopup.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/services/analytics/GameAnalytics.h"

namespace Orvn {

std::optional<RateAnswer> ParseRateAnswer(const std::string& text) {
  if (text == "accept") return RateAnswer::Accept;
  if (text == "decline") return RateAnswer::Decline;
  if (text == "none") return RateAnswer::None;
  return std::nullopt;
}

RatePopup& RatePopup::Instance() {
  static RatePopup popup;
  return popup;
}

void RatePopup::ShowRatePopup(std::function<void()> PopupClosed) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  if (answer != RateAnswer::None && prefs.GetInt(kNeverAskKey, 0) == 0) {
    ++shown_;
    GameAnalytics::NewDesignEvent("Store:RateApp:Displayed");
    if (answer == RateAnswer::Accept) {
      GameAnalytics::NewDesignEvent("Store:RateApp:Accepted", 5.0f);
      prefs.SetInt(kNeverAskKey, 1);
      opened_ = kStorePage;
    } else {
      GameAnalytics::NewDesignEvent("Store:RateApp:Declined");
    }
  }
  if (PopupClosed) PopupClosed();
}

void RatePopup::Reset() {
  shown_ = 0;
  opened_.clear();
}

}  // namespace Orvn
