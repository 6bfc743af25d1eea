#pragma once
// Decides when the game shows advertisements and relays their results: paces
// interstitials by level, by time and by the time since the last rewarded video,
// runs rewarded videos for the features that pay with an ad, shows and hides the
// banner, and keeps the shared flag that says whether a rewarded video can be
// offered now. One instance lives in the game scene.
//
// Three things a player would call bugs are kept out: "shown" is raised only once
// the kit opened the interstitial; a reward belongs to the video it was earned for
// (one reported after that video finished is dropped, never paid to the next); and a
// requester whose callback a newer request replaces is told "not earned" at once, so
// nothing waits for an answer that will never come.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/core/BaseReference.h"
#include "game/services/ads/Corvelkit.h"

namespace Orvn {

struct InterstitialFrequencySettings {
  int adLevelDelay = 0;
  float adSecondsDelay = 0.0f;
};

class AdManager : public engine::Component {
 public:
  struct Settings {
    bool AdCanPlayOnFirstLevel() const;
  };

  static AdManager* Instance();

  float TimeSinceLastIsAdWatched = 0.0f;
  float TimeSinceLastRvAdWatched = 0.0f;
  int LevelCompletesSinceLastAdWatch = 0;
  int interstitialAdsPlayedThisSession = 0;
  float minSecondsBetweenRewardedRequests = 2.0f;
  float lastSuccessfulRequestTime = 0.0f;
  BaseReference<bool> isRewardedAdAvailable;
  BaseReference<bool> adsRemoved;
  BaseReference<int> currentLevel;
  engine::Prefab warningNotificationPrefab;
  std::string warningStringKey;
  int levelAtTheStartOfThisSession = 0;
  bool firstLevelCompleteAdBlocked = false;
  bool rewardPlayer = false;
  std::function<void(bool)> rewardedAdCallback;

  static engine::BoundCallbacks<std::string> onInterstitialAdShown;
  static engine::BoundCallbacks<std::string> onInterstitialAdFailedToShow;
  static engine::BoundCallbacks<std::string> onInterstitialAdClicked;

  bool RewardedAdLoaded() const { return isRewardedAdAvailable.Value(); }
  bool AdsRemoved() const { return adsRemoved.Value(); }

  void PlayInterstitial(const std::string& placementId);
  void PlayRewardedAd(std::function<void(bool)> callback);
  void Initialize();
  void ShowBannerAd();
  void HideBanner();
  void RemoveAds(bool remove);
  bool InterstitialAvailable() const;
  bool IsNetworkReachable() const;
  void OnIsAdWatched();
  void OnRvWatched();
  InterstitialFrequencySettings FrequencySettings() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "AdManager"; }

 private:
  engine::Routine AvailabilityCheckIE();
  engine::Routine ClosedIE(int video);
  void CheckAvailability();
  bool PacingAllows() const;
  void OnInterstitialOpened();
  void OnRewarded(const Corvel::RewardedVideoReward& reward);
  void OnRewardedClosed();
  void FinishRewarded();
  void ShowWarning();
  std::vector<std::pair<int, engine::CallbackToken>> subscriptions_;
  bool videoRunning_ = false;  // a rewarded video was requested and has not finished
  int video_ = 0;              // the kit's serial of that video
  bool closing_ = false;       // its close came; the finish waits for a reward just after it
  std::optional<std::string> pendingInterstitial_;  // asked of the kit, not opened yet
};

}  // namespace Orvn
