#pragma once
// Decides when the game shows advertisements and relays their results: paces
// interstitials by level, by time and by the time since the last rewarded video,
// runs rewarded videos for the features that pay with an ad, shows and hides the
// banner, and keeps the shared flag that says whether a rewarded video can be
// offered now. One instance lives in the game scene.
#include <functional>
#include <string>

#include "engine/core/BoundCallbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/core/BaseReference.h"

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
  engine::Routine ClosedIE();
  void CheckAvailability();
  bool PacingAllows() const;
  void OnInterstitialOpened();
  void FinishRewarded();
  void ShowWarning();
  std::vector<std::pair<int, engine::CallbackToken>> subscriptions_;
};

}  // namespace Orvn
