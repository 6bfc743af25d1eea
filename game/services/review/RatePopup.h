#pragma once
// The rate-the-app pop-up package, as a local stand-in. The player answers on a real
// pop-up (five stars, not now, never), or the answer is a setting: accept (five stars;
// the store page would open), decline (not now), or none (the package's own conditions
// hold the pop-up back and it closes at once).
// An accepted or refused-for-good pop-up never shows again; the package keeps that
// in the preference store, as the real one keeps its own counters.
#include <functional>
#include <optional>
#include <string>

namespace Orvn {

enum class RateAnswer { Player, Accept, Decline, Never, None };
// "accept", "decline", "none"; nullopt for anything else.
std::optional<RateAnswer> ParseRateAnswer(const std::string& text);

class RatePopup {
 public:
  static constexpr const char* kNeverAskKey = "ratePopup.neverAskAgain";
  static constexpr const char* kStorePage = "market://details?id=com.skateline.game";
  static constexpr const char* kRateButton = "RateFiveStarsButton";
  static constexpr const char* kLaterButton = "RateLaterButton";
  static constexpr const char* kNeverButton = "RateNeverButton";

  static RatePopup& Instance();

  // Shows the pop-up when its conditions allow; PopupClosed comes when it closes (at once when it is not shown).
  void ShowRatePopup(std::function<void()> PopupClosed);

  RateAnswer answer = RateAnswer::Player;
  // The player's answer on the pop-up (also what a fixed setting answers).
  void Answer(RateAnswer given, int stars = 5);
  // Pop-ups shown since the process started, and the last store page opened.
  int Shown() const { return shown_; }
  const std::string& OpenedPage() const { return opened_; }
  void Reset();

 private:
  void ShowScreen();
  std::function<void()> closed_;
  int shown_ = 0;
  std::string opened_;
};

}  // namespace Orvn
