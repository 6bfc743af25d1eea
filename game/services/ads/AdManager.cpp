/*
 * Paces interstitials, carries rewarded videos from request to outcome, and shows or hides the
 * banner. Start subscribes to the kit's events, and the pacing counters move when the kit reports
 * an opened ad, not when one is requested. A rewarded video goes from PlayRewardedAd through
 * OnRewarded and OnRewardedClosed to FinishRewarded, which reports the result to the requester.
 * The kit numbers its videos, and that number keeps late events and waiting routines from touching
 * a newer request.
 */
#include "game/services/ads/AdManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRoot.h"
#include "game/services/DVR.h"
#include "game/services/OldRemoteValues.h"
#include "game/services/ads/Corvelkit.h"

namespace Orvn {
namespace {
AdManager* g_instance = nullptr;
}

engine::BoundCallbacks<std::string> AdManager::onInterstitialAdShown;
engine::BoundCallbacks<std::string> AdManager::onInterstitialAdFailedToShow;
engine::BoundCallbacks<std::string> AdManager::onInterstitialAdClicked;

bool AdManager::Settings::AdCanPlayOnFirstLevel() const { return OldRemoteValues::AD_ON_FIRST_LEVEL; }

AdManager* AdManager::Instance() { return g_instance; }

void AdManager::Awake() {
  // The first manager to wake becomes the instance; later ones leave it alone, and OnDestroy
  // clears the pointer only for its holder.
  if (!g_instance) g_instance = this;
}

void AdManager::OnDestroy() {
  auto& kit = Corvel::Corvelkit::Instance();
  // The number stored with each token says which event it came from. It must agree with the
  // numbers used in Start, where the default case stands for 4.
  for (auto& [which, token] : subscriptions_) {
    switch (which) {
      case 0: kit.onInterstitialAdOpenedEvent.Remove(token); break;
      case 1: kit.onInterstitialAdClickedEvent.Remove(token); break;
      case 2: kit.onRewardedVideoAdRewardedEvent.Remove(token); break;
      case 3: kit.onRewardedVideoAdClosedEvent.Remove(token); break;
      default: kit.onRewardedVideoAdShowFailedEvent.Remove(token); break;
    }
  }
  subscriptions_.clear();
  if (g_instance == this) g_instance = nullptr;
}

void AdManager::Start() {
  levelAtTheStartOfThisSession = currentLevel.Value();
  StartRoutine(AvailabilityCheckIE());
  auto& kit = Corvel::Corvelkit::Instance();
  subscriptions_.push_back({0, kit.onInterstitialAdOpenedEvent.Add(*this, [this] { OnInterstitialOpened(); })});
  subscriptions_.push_back({1, kit.onInterstitialAdClickedEvent.Add(
                                   *this, [](std::string placement) { onInterstitialAdClicked.Invoke(placement); })});
  subscriptions_.push_back({2, kit.onRewardedVideoAdRewardedEvent.Add(
                                   *this, [this](Corvel::RewardedVideoReward r) { OnRewarded(r); })});
  subscriptions_.push_back({3, kit.onRewardedVideoAdClosedEvent.Add(*this, [this](std::string) { OnRewardedClosed(); })});
  subscriptions_.push_back({4, kit.onRewardedVideoAdShowFailedEvent.Add(*this, [this](std::string) {
                              // A failed show ends the request at once. After a close, ClosedIE
                              // already has the finish in hand.
                              if (videoRunning_ && !closing_) FinishRewarded();
                            })});
}

engine::Routine AdManager::AvailabilityCheckIE() {
  co_await engine::WaitSeconds(0.2f);
  for (;;) {
    CheckAvailability();
    co_await engine::WaitSeconds(0.2f);
  }
}

void AdManager::CheckAvailability() {
  float now = engine::Time::time();
  // Too recent a request or no network forces the flag to false without asking the kit.
  if (now - lastSuccessfulRequestTime < minSecondsBetweenRewardedRequests || !IsNetworkReachable())
    isRewardedAdAvailable.Value(false);
  else
    isRewardedAdAvailable.Value(Corvel::Corvelkit::Instance().IsRewardedVideoAdAvailable());
}

InterstitialFrequencySettings AdManager::FrequencySettings() const {
  // Until the first interstitial of the session the fixed limits apply: 3 completed levels or 45
  // seconds. Afterwards the remote ones do, by default 2 levels or 25 seconds.
  if (interstitialAdsPlayedThisSession == 0)
    return {static_cast<int>(OldRemoteValues::AD_INITIAL_DELAY), static_cast<float>(OldRemoteValues::AD_INITIAL_SECONDS_DELAY)};
  const DVR& v = DVR::Values();
  return {static_cast<int>(v.ADS_IS_FREQUENCY_LEVELS), static_cast<float>(v.ADS_IS_FREQUENCY_SECONDS)};
}

bool AdManager::PacingAllows() const {
  const DVR& v = DVR::Values();
  float now = engine::Time::time();
  if (currentLevel.Value() < v.ADS_IS_MIN_LEVEL) return false;
  // Despite its name, the field holds the time at which the video was watched, not a duration.
  // With a cooldown of 35, a video watched at 100 blocks interstitials until 135.
  if (now - TimeSinceLastRvAdWatched < static_cast<float>(v.ADS_RV_TO_IS_COOLDOWN)) return false;
  InterstitialFrequencySettings f = FrequencySettings();
  // Either limit is enough on its own. With the defaults after a first ad, one completed level
  // passes once 25 seconds have gone by, while two completed levels pass at once.
  if (LevelCompletesSinceLastAdWatch >= f.adLevelDelay) return true;
  return now - TimeSinceLastIsAdWatched >= f.adSecondsDelay;
}

void AdManager::PlayInterstitial(const std::string& placementId) {
  if (AdsRemoved()) return;
  auto& kit = Corvel::Corvelkit::Instance();
  // Availability is tested before pacing, so listeners can hear of a failure even at a moment when
  // pacing would have refused the ad. A refusal by pacing is silent.
  if (!kit.IsInterstitialAvailable()) {
    onInterstitialAdFailedToShow.Invoke(placementId);
    return;
  }
  if (!Settings{}.AdCanPlayOnFirstLevel() && !firstLevelCompleteAdBlocked) {
    if (currentLevel.Value() == levelAtTheStartOfThisSession) return;
    if (interstitialAdsPlayedThisSession == 0 && LevelCompletesSinceLastAdWatch == 1) {
      firstLevelCompleteAdBlocked = true;
      return;
    }
  }
  if (!PacingAllows()) return;
  // "Shown" waits for the kit to open it: an ad the kit could not show is no ad shown.
  pendingInterstitial_ = placementId;
  // The opened event can arrive inside this call, so the placement has to be noted beforehand.
  kit.ShowInsterstitial(placementId);
  // The kit opens at once or not at all: not opened is a failure to show, not a success.
  if (pendingInterstitial_ && !kit.IsShowing()) {
    pendingInterstitial_.reset();
    onInterstitialAdFailedToShow.Invoke(placementId);
  }
}

void AdManager::OnInterstitialOpened() {
  // Counts each opened interstitial, including one with no pending placement, so that pacing
  // follows what the player saw.
  ++interstitialAdsPlayedThisSession;
  OnIsAdWatched();
  if (pendingInterstitial_) {
    std::string placement = std::move(*pendingInterstitial_);
    // Cleared before the listeners run, so a listener that requests another ad does not have its
    // new placement wiped.
    pendingInterstitial_.reset();
    onInterstitialAdShown.Invoke(placement);
  }
}

void AdManager::OnIsAdWatched() {
  TimeSinceLastIsAdWatched = engine::Time::time();
  LevelCompletesSinceLastAdWatch = 0;
}

void AdManager::OnRvWatched() {
  TimeSinceLastRvAdWatched = engine::Time::time();
  // A rewarded video restarts the level count as well, which delays the next interstitial by
  // levels and not only by the cooldown.
  LevelCompletesSinceLastAdWatch = 0;
}

void AdManager::PlayRewardedAd(std::function<void(bool)> callback) {
  // A video that closed and waits out its grace is over: its requester hears its outcome now.
  if (closing_) FinishRewarded();
  // The requester being replaced hears "not earned" now rather than never.
  auto replaced = std::move(rewardedAdCallback);
  rewardedAdCallback = std::move(callback);
  // Stamped on each request, whatever the kit does with it; CheckAvailability measures the minimum
  // gap from here.
  lastSuccessfulRequestTime = engine::Time::time();
  if (replaced) replaced(false);
  auto& kit = Corvel::Corvelkit::Instance();
  // If the kit is still showing the current video, the new requester takes it over together with a
  // reward already noted. Otherwise the state starts afresh: with CurrentVideo() at 4, video_
  // becomes 5, and a late reward for 4 is refused in OnRewarded.
  if (!videoRunning_ || !kit.ShowingRewarded()) {
    videoRunning_ = true;
    rewardPlayer = false;
    video_ = kit.CurrentVideo() + 1;  // the serial the kit gives the video it starts now
  }
  kit.ShowRewardedVideoAd();
}

void AdManager::OnRewarded(const Corvel::RewardedVideoReward& reward) {
  if (!videoRunning_ || reward.video != video_) {
    engine::Log::Warning(fmt::format("[AdManager] - a reward for video {} came after it finished; not paid",
                                     reward.video));
    return;
  }
  // Only noted here; the requester is told in FinishRewarded.
  rewardPlayer = true;
}

void AdManager::OnRewardedClosed() {
  if (!videoRunning_ || closing_) return;
  closing_ = true;
  // An inactive component skips the grace period and the warning, and finishes with whatever
  // reward has been noted so far.
  if (isActiveAndEnabled()) StartRoutine(ClosedIE(video_));
  else FinishRewarded();
}

engine::Routine AdManager::ClosedIE(int video) {
  co_await engine::WaitSeconds(0.1f);  // the reward may arrive just after the close
  // The serial is needed besides the flag. If video 5 closes and a new request starts 6 within the
  // grace period, this routine wakes to find 6 in video_ and leaves it alone, even if 6 is closing
  // too.
  if (!closing_ || video_ != video) co_return;  // finished early for a newer request
  if (!rewardPlayer) ShowWarning();
  FinishRewarded();
}

void AdManager::FinishRewarded() {
  // Recorded before the callback runs, so an interstitial requested from the callback already
  // meets the cooldown.
  if (rewardPlayer) OnRvWatched();
  auto callback = std::move(rewardedAdCallback);
  rewardedAdCallback = nullptr;
  bool earned = rewardPlayer;
  // All state is cleared before the callback, which may call PlayRewardedAd again; clearing
  // afterwards would wipe the new request.
  rewardPlayer = false;
  videoRunning_ = false;
  closing_ = false;
  if (callback) callback(earned);
}

void AdManager::ShowWarning() {
  engine::UIRoot* ui = engine::UIRoot::Main();
  // Without a UI root or a prefab the warning is skipped, and ClosedIE still finishes the request.
  if (!ui || !warningNotificationPrefab) return;
  ui->ShowNotification(warningNotificationPrefab,
                       {.title = "", .message = engine::Localization::GetTranslation(warningStringKey),
                        .duration = 3.0f, .queued = false});
}

void AdManager::Initialize() {
  if (!AdsRemoved()) ShowBannerAd();
}

void AdManager::ShowBannerAd() {
  auto& kit = Corvel::Corvelkit::Instance();
  kit.LoadBanner(Corvel::BannerSize::BANNER, Corvel::BannerPosition::BOTTOM);
  kit.ShowBanner();
}

void AdManager::HideBanner() { Corvel::Corvelkit::Instance().HideBanner(); }

void AdManager::RemoveAds(bool remove) {
  adsRemoved.Value(remove);
  // Passing false changes the flag but does not bring the banner back; that takes a call to
  // ShowBannerAd.
  if (remove) HideBanner();
}

bool AdManager::InterstitialAvailable() const { return Corvel::Corvelkit::Instance().IsInterstitialAvailable(); }

bool AdManager::IsNetworkReachable() const { return Corvel::Corvelkit::Instance().IsNetworkReachable(); }

}  // namespace Orvn
