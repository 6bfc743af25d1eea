#pragma once
// The rate-the-app pop-up package, as a local stand-in. What the player answers is a
// setting: accept (five stars; the store page would open), decline (not now), or
// none (the package's own conditions hold the pop-up back and it closes at once).
// An accepted or refused-for-good pop-up never shows again; the package keeps that
// in the preference store, as the real one keeps its own counters.
#include <functional>
#include <optional>
#include <string>

namespace Orvn {

enum class RateAnswer { Accept, Decline, None };
// "accept", "decline", "none"; nullopt for anything else.
std::optional<RateAnswer> ParseRateAnswer(const std::string& text);

class RatePopup {
 public:
  static constexpr const char* kNeverAskKey = "ratePopup.neverAskAgain";
  static constexpr const char* kStorePage = "market://details?id=com.skateline.game";

  static RatePopup& Instance();

  // Shows the pop-up when its conditions allow; PopupClosed comes when it closes (at once when it is not shown).
  void ShowRatePopup(std::function<void()> PopupClosed);

  RateAnswer answer = RateAnswer::Decline;
  // Pop-ups shown since the process started, and the last store page opened.
  int Shown() const { return shown_; }
  const std::string& OpenedPage() const { return opened_; }
  void Reset();

 private:
  int shown_ = 0;
  std::string opened_;
};

}  // namespace Orvn
