#pragma once
// The publisher kit's advertising, as a local stand-in: an advertisement is a real
// timed screen. A rewarded video pays when it is watched to its end; closed
// early it pays nothing; it may also fail to load. Interstitials play for a few
// seconds and can be closed after a short wait. The banner is a strip at the
// bottom of the screen.
//
// Who watches is a setting: the player (the screen's Close button decides), or,
// for bots and headless runs, a fixed viewer that always watches, always closes
// at once or finds nothing to load. A standing outcome (`--ads`) beats the viewer,
// and a queue of outcomes (a script's) beats both, one per rewarded-video request.
// Time is real (unscaled) time, so ads play on while the game is paused.
//
// Every rewarded video has a serial number that its reward record carries, so a
// reward that arrives late can be told from one for the video after it.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Corvel {

enum class AdViewer { Player, WatchToEnd, CloseAtOnce, FailToLoad, FailToShow };

// What one request does: watched to the end; closed at once without reward; offered but
// failing to show; no ad to offer at all; watched, with the reward reported after the close.
enum class AdOutcome { Watch, Close, Fail, None, Late };
// "watch", "close", "fail", "none", "late"; nullopt for anything else.
std::optional<AdOutcome> ParseAdOutcome(const std::string& text);
const char* AdOutcomeName(AdOutcome outcome);

// The reward record of the kit's rewarded event.
struct RewardedVideoReward {
  int video = 0;  // the serial of the video that earned it
};
enum class BannerSize { BANNER };
enum class BannerPosition { BOTTOM, TOP };

class Corvelkit {
 public:
  static Corvelkit& Instance();

  // Kit operations the game uses.
  bool IsInterstitialAvailable() const;
  void ShowInsterstitial(const std::string& placement);
  bool IsRewardedVideoAdAvailable() const;
  void ShowRewardedVideoAd();
  void LoadBanner(BannerSize size, BannerPosition position);
  void ShowBanner();
  void HideBanner();
  bool IsNetworkReachable() const { return networkReachable; }

  // Kit events.
  engine::BoundCallbacks<> onInterstitialAdOpenedEvent;
  engine::BoundCallbacks<std::string> onInterstitialAdClickedEvent;
  engine::BoundCallbacks<RewardedVideoReward> onRewardedVideoAdRewardedEvent;
  engine::BoundCallbacks<std::string> onRewardedVideoAdClosedEvent;
  engine::BoundCallbacks<std::string> onRewardedVideoAdShowFailedEvent;

  // Stand-in settings.
  AdViewer viewer = AdViewer::Player;
  bool networkReachable = true;
  bool rewardedInventory = true;
  bool interstitialInventory = true;
  float rewardedSeconds = 5.0f;
  float interstitialSeconds = 3.0f;
  float interstitialCloseAfter = 1.0f;
  // How long after the close a Late outcome reports its reward.
  float lateRewardSeconds = 0.05f;

  // What every request does from now on, whoever the viewer is (the `--ads` option); none: the viewer decides.
  std::optional<AdOutcome> standingOutcome;
  // Outcomes for the next rewarded-video requests, in order; each request takes one.
  void QueueOutcomes(const std::vector<AdOutcome>& outcomes);
  size_t QueuedOutcomes() const { return queue_.size(); }
  // The serial of the latest rewarded video shown (0 before the first).
  int CurrentVideo() const { return videoSerial_; }

  // The ad on screen now.
  bool IsShowing() const { return showing_; }
  bool ShowingRewarded() const { return showing_ && rewarded_; }
  float Elapsed() const { return elapsed_; }
  float Length() const { return rewarded_ ? rewardedSeconds : interstitialSeconds; }
  // The player closes the ad (its Close button); a rewarded video closed before its end pays nothing.
  void Close();
  bool BannerShown() const { return bannerShown_; }
  int AdsShown() const { return adsShown_; }

  // Advances the ad on screen; the kit hooks itself into the runtime when an ad starts.
  void Tick(float unscaledSeconds);
  // Forgets any ad in progress, the banner and every listener (tests, a new run).
  void Reset();

 private:
  // What the next rewarded request does, none while the player decides; `take` uses a queued one up.
  std::optional<AdOutcome> NextRewardedOutcome(bool take);
  std::optional<AdOutcome> StandingOrViewer() const;
  void Begin(bool rewarded, const std::string& placement);
  void Finish(bool watchedToEnd);
  void BuildScreen();
  void DropScreen();

  bool showing_ = false;
  bool rewarded_ = false;
  float elapsed_ = 0.0f;
  std::string placement_;
  bool bannerLoaded_ = false;
  bool bannerShown_ = false;
  int adsShown_ = 0;
  int videoSerial_ = 0;
  bool lateReward_ = false;  // the video on screen reports its reward after the close
  std::deque<AdOutcome> queue_;
  struct PendingReward {
    int video;
    float in;
  };
  std::vector<PendingReward> pendingRewards_;
  engine::Ref<engine::GameObject> screen_;
  engine::Ref<engine::GameObject> banner_;  // the strip at the bottom while the banner shows
};

}  // namespace Corvel
