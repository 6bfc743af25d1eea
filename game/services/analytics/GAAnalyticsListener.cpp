/*
 * Subscribes to the hero's segment projector, the character events, the pause menu's buttons and
 * the interstitial signals, and sends a design event for what it hears. OnEnable and OnDisable
 * must mirror each other: what one adds, the other removes with the stored id, token or an equal
 * callback. The handlers filter by hero, level cap or placement, then build an identifier that
 * ends in the current level number.
 */
#include "game/services/analytics/GAAnalyticsListener.h"

#include <cmath>

#include "engine/levelgen/LevelSegment.h"
#include "engine/levelgen/SegmentProjector.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineTracker.h"
#include "game/hero/core/CharacterCore.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/GameAnalytics.h"

namespace Orvn {

// "Segment_Loop(Clone)" becomes "Loop". The size is checked before the suffix is compared, since
// the unsigned subtraction would wrap for a name shorter than "(Clone)". One suffix and one prefix
// are removed at most, and a name with neither is returned as it is.
std::string GAAnalyticsListener::SegmentShortName(const engine::LevelSegment& segment) {
  std::string name = segment.gameObject().name();
  constexpr std::string_view kClone = "(Clone)", kPrefix = "Segment_";
  if (name.size() >= kClone.size() && name.compare(name.size() - kClone.size(), kClone.size(), kClone) == 0)
    name.erase(name.size() - kClone.size());
  if (name.rfind(kPrefix, 0) == 0) name.erase(0, kPrefix.size());
  return name;
}

// 0.25 becomes 2.5, rounds to 2 and gives 0.2; 0.75 becomes 7.5, rounds to 8 and gives 0.8.
float GAAnalyticsListener::RoundPercent(double percent) {
  return static_cast<float>(std::nearbyint(percent * 10.0) / 10.0);
}

void GAAnalyticsListener::OnEnable() {
  if (CharacterCore* core = hero.Get()) {
    // The projector is looked up once, here, and kept so that OnDisable removes the listener from
    // the same object, even if the hero has another projector by then.
    projector_ = engine::Ref<engine::SegmentProjector>(core->ProjectedPlayer());
    if (engine::SegmentProjector* p = projector_.Get())
      exitListener_ = p->onSegmentExit.Add(
          [this](engine::GameObject& tracked, engine::LevelSegment& segment) { OnSegmentExit(tracked, segment); });
  }
  // These events are static and report every character, so OnDied and OnRevived compare the sender
  // with the hero.
  diedListener_ = CharacterCore::onDied.Add([this](CharacterCore& c) { OnDied(c); });
  revivedListener_ = CharacterCore::onRevived.Add([this](CharacterCore& c) { OnRevived(c); });
  if (auto* e = pauseButtonClicked.Get()) e->AddListener(Callback<>(this, &GAAnalyticsListener::OnPause));
  if (auto* e = toMenuButtonClicked.Get()) e->AddListener(Callback<>(this, &GAAnalyticsListener::OnToMenu));
  if (auto* e = resumeButtonClicked.Get()) e->AddListener(Callback<>(this, &GAAnalyticsListener::OnResume));
  // The signals bring a placement name with them; OnInterstitial drops those that are not the
  // pause menu's.
  failedToken_ = AdManager::onInterstitialAdFailedToShow.Add(
      *this, [this](std::string placement) { OnInterstitial(placement, "Failed"); });
  clickedToken_ = AdManager::onInterstitialAdClicked.Add(
      *this, [this](std::string placement) { OnInterstitial(placement, "Clicked"); });
  shownToken_ = AdManager::onInterstitialAdShown.Add(
      *this, [this](std::string placement) { OnInterstitial(placement, "ShowSucceeded"); });
}

void GAAnalyticsListener::OnDisable() {
  // exitListener_ means something only together with the projector it came from, so it is used
  // only while that reference still resolves.
  if (engine::SegmentProjector* p = projector_.Get()) p->onSegmentExit.Remove(exitListener_);
  projector_.Reset();
  CharacterCore::onDied.Remove(diedListener_);
  CharacterCore::onRevived.Remove(revivedListener_);
  if (auto* e = pauseButtonClicked.Get()) e->RemoveListener(Callback<>(this, &GAAnalyticsListener::OnPause));
  if (auto* e = toMenuButtonClicked.Get()) e->RemoveListener(Callback<>(this, &GAAnalyticsListener::OnToMenu));
  if (auto* e = resumeButtonClicked.Get()) e->RemoveListener(Callback<>(this, &GAAnalyticsListener::OnResume));
  AdManager::onInterstitialAdFailedToShow.Remove(failedToken_);
  AdManager::onInterstitialAdClicked.Remove(clickedToken_);
  AdManager::onInterstitialAdShown.Remove(shownToken_);
}

// The segment with index 0 is never reported. For a segment "Loop" left on level 12 the first
// identifier is "ModulePerformance:Passed:Loop:12"; the second event carries the projector's
// progress, or 0 without a projector.
void GAAnalyticsListener::OnSegmentExit(engine::GameObject&, engine::LevelSegment& segment) {
  // Every few seconds of a ride: the names are built only when the events go somewhere.
  if (!GameAnalytics::Recording() || !UnderCap() || segment.index() == 0) return;
  GameAnalytics::NewDesignEvent("ModulePerformance:Passed:" + SegmentShortName(segment) + ":" + Level());
  double percent = projector_ ? projector_->percent() : 0.0;
  GameAnalytics::NewDesignEvent("Progression:Completed:" + Level(), RoundPercent(percent));
}

std::string GAAnalyticsListener::SegmentBeforeDeath(CharacterCore& core) const {
  // The core's own record comes first, then the segment the projector is on now. "None" fills the
  // place when both are missing, so the identifier keeps its number of parts.
  engine::LevelSegment* segment = core.SegmentBeforeDeath();
  if (!segment && core.ProjectedPlayer()) segment = core.ProjectedPlayer()->currentSegment();
  return segment ? SegmentShortName(*segment) : std::string("None");
}

void GAAnalyticsListener::OnDied(CharacterCore& core) {
  // With no hero set, any character's death is reported.
  if (hero && hero.Get() != &core) return;
  if (!UnderCap()) return;
  std::string segment = SegmentBeforeDeath(core);
  GameAnalytics::NewDesignEvent("ModulePerformance:Failed:" + segment + ":" + Level());
  GameAnalytics::NewDesignEvent("Progression:FailedModule:" + segment + ":" + Level());
  engine::SplineTracker* tracker = core.Tracker();
  // Progress comes from the spline tracker here, not from the projector as in OnSegmentExit;
  // without a tracker it is 0.
  GameAnalytics::NewDesignEvent("Progression:Failed:" + Level(), RoundPercent(tracker ? tracker->clampedPercent() : 0.0));
}

void GAAnalyticsListener::OnRevived(CharacterCore& core) {
  if (hero && hero.Get() != &core) return;
  if (!UnderCap()) return;
  GameAnalytics::NewDesignEvent("ModulePerformance:Revived:" + SegmentBeforeDeath(core) + ":" + Level());
}

void GAAnalyticsListener::OnPause() { GameAnalytics::NewDesignEvent("UI:Paused:None:" + Level()); }
void GAAnalyticsListener::OnToMenu() { GameAnalytics::NewDesignEvent("UI:Paused:Home:" + Level()); }
void GAAnalyticsListener::OnResume() { GameAnalytics::NewDesignEvent("UI:Paused:Resume:" + Level()); }

void GAAnalyticsListener::OnInterstitial(const std::string& placement, const char* what) {
  // A click on the pause menu's interstitial at level 12 gives "UI:HomeButtonIS:Clicked:12".
  if (placement != pauseMenuISPlacement.Value()) return;
  GameAnalytics::NewDesignEvent(std::string("UI:HomeButtonIS:") + what + ":" + Level());
}

}  // namespace Orvn
