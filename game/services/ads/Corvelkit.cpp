/*
 * Simulates an ad network inside the game, one ad at a time. A show call settles the outcome,
 * Begin records the ad and builds its screen, Tick counts its time, and Finish takes the screen
 * down and, for rewarded videos, reports the result. Finish is reached from Tick when the time
 * runs out, from Close, or directly from the show call when the outcome is to close at once. Late
 * rewards wait in their own list, which Tick drains even with no ad on screen.
 */
#include "game/services/ads/Corvelkit.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"

namespace Corvel {
namespace {
// Ticks the kit's ad from the frame loop of the runtime it plays in; gone with that runtime.
struct AdClock {
  explicit AdClock(engine::Runtime& rt) {
    rt.AddFrameHook([] { Corvelkit::Instance().Tick(engine::Time::unscaledDeltaTime()); });
  }
};
}  // namespace

// Compares against AdOutcomeName so the spellings live in one place. A new outcome must also be
// added to this list, or its name will not parse.
std::optional<AdOutcome> ParseAdOutcome(const std::string& text) {
  for (AdOutcome o : {AdOutcome::Watch, AdOutcome::Close, AdOutcome::Fail, AdOutcome::None, AdOutcome::Late})
    if (text == AdOutcomeName(o)) return o;
  return std::nullopt;
}

const char* AdOutcomeName(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Watch: return "watch";
    case AdOutcome::Close: return "close";
    case AdOutcome::Fail: return "fail";
    case AdOutcome::None: return "none";
    case AdOutcome::Late: return "late";
  }
  return "?";
}

Corvelkit& Corvelkit::Instance() {
  static Corvelkit kit;
  return kit;
}

// An empty result means nothing is decided in advance: the ad runs its time and the Close button
// works. FailToLoad maps to None, so no ad is offered, while FailToShow maps to Fail, which is
// offered and then does not open.
std::optional<AdOutcome> Corvelkit::StandingOrViewer() const {
  if (standingOutcome) return standingOutcome;
  switch (viewer) {
    case AdViewer::Player: return std::nullopt;
    case AdViewer::WatchToEnd: return AdOutcome::Watch;
    case AdViewer::CloseAtOnce: return AdOutcome::Close;
    case AdViewer::FailToLoad: return AdOutcome::None;
    case AdViewer::FailToShow: return AdOutcome::Fail;
  }
  return std::nullopt;
}

// Only a queued outcome can be used up; the standing outcome and the viewer's answer apply again
// to the next request.
std::optional<AdOutcome> Corvelkit::NextRewardedOutcome(bool take) {
  if (queue_.empty()) return StandingOrViewer();
  AdOutcome next = queue_.front();
  if (take) queue_.pop_front();
  return next;
}

void Corvelkit::QueueOutcomes(const std::vector<AdOutcome>& outcomes) {
  queue_.insert(queue_.end(), outcomes.begin(), outcomes.end());
}

// An undecided outcome also differs from None, so it counts as available. Fail does too, since
// that failure only appears on showing. The queue is not consulted, as it belongs to rewarded
// videos.
bool Corvelkit::IsInterstitialAvailable() const {
  return networkReachable && interstitialInventory && StandingOrViewer() != AdOutcome::None && !showing_;
}

bool Corvelkit::IsRewardedVideoAdAvailable() const {
  // Peeks at the front of the queue without removing it, so asking about availability does not
  // spend an outcome.
  std::optional<AdOutcome> o = queue_.empty() ? StandingOrViewer() : std::optional<AdOutcome>(queue_.front());
  return networkReachable && rewardedInventory && o != AdOutcome::None && !showing_;
}

void Corvelkit::ShowInsterstitial(const std::string& placement) {
  if (!IsInterstitialAvailable()) {
    engine::Log::Warning(fmt::format("[Corvelkit] - no interstitial to show for \"{}\"", placement));
    return;
  }
  // No event is raised on failure, only a log line; a caller knows the ad opened by
  // onInterstitialAdOpenedEvent alone.
  if (StandingOrViewer() == AdOutcome::Fail) {
    engine::Log::Warning(fmt::format("[Corvelkit] - the interstitial for \"{}\" failed to open", placement));
    return;
  }
  Begin(false, placement);
  onInterstitialAdOpenedEvent.Invoke();
  if (StandingOrViewer() == AdOutcome::Close) Finish(false);
}

void Corvelkit::ShowRewardedVideoAd() {
  if (ShowingRewarded()) return;  // the video on screen reports to whoever asked last
  // Reported through the event, as a real network would, so the requester always hears back.
  if (!IsRewardedVideoAdAvailable()) {
    NextRewardedOutcome(true);  // the request used its outcome up
    onRewardedVideoAdShowFailedEvent.Invoke(std::string());
    return;
  }
  std::optional<AdOutcome> outcome = NextRewardedOutcome(true);
  if (outcome == AdOutcome::Fail || outcome == AdOutcome::None) {
    onRewardedVideoAdShowFailedEvent.Invoke(std::string());
    return;
  }
  // Raised only for videos that open, so failed requests leave no gap in the serials.
  ++videoSerial_;
  Begin(true, std::string());
  lateReward_ = outcome == AdOutcome::Late;
  // The closed event is raised here, before this call returns to the requester.
  if (outcome == AdOutcome::Close) Finish(false);
}

void Corvelkit::LoadBanner(BannerSize, BannerPosition) { bannerLoaded_ = true; }

void Corvelkit::ShowBanner() {
  // LoadBanner must come first, otherwise the request is ignored. HideBanner leaves the banner
  // loaded, so it can be shown again without another load.
  if (!bannerLoaded_) return;
  bannerShown_ = true;
  if (banner_.Get()) return;
  engine::UIRoot* root = engine::UIRoot::Main();
  if (!root) return;  // headless without a UI: the banner is only a flag
  using namespace engine;
  Scene& scene = root->scene();
  GameObject& strip = scene.Build("BannerAd", [&](GameObject& b) {
    // Anchored across the full width of the bottom edge with its pivot there too, so the strip
    // grows 90 units upward.
    auto& rect = b.AddComponent<UIRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0.0f, 90.0f};
    b.AddComponent<Image>().color = {0.1f, 0.1f, 0.12f, 0.9f};
    GameObject& text = scene.CreateObject("Text", &b.transform());
    text.AddComponent<UIRect>().Stretch();
    auto& label = text.AddComponent<Label>();
    label.text = "Advertisement";
    label.fontSize = 34;
    label.color = {1, 1, 1, 0.6f};
  }, &root->transform());
  banner_ = &strip;
}

void Corvelkit::HideBanner() {
  bannerShown_ = false;
  if (auto* o = banner_.Get()) o->scene().Destroy(*o);
  banner_.Reset();
}

void Corvelkit::Begin(bool rewarded, const std::string& placement) {
  showing_ = true;
  rewarded_ = rewarded;
  elapsed_ = 0.0f;
  placement_ = placement;
  ++adsShown_;
  // Asked for at each start so that the ad is ticked by whichever runtime is current now.
  if (engine::Runtime* rt = engine::Runtime::Current()) rt->Service<AdClock>();
  BuildScreen();
}

void Corvelkit::Tick(float dt) {
  if (!pendingRewards_.empty()) {
    // Due rewards are copied out and erased before any listener runs, so a listener that starts an
    // ad or resets the kit cannot disturb the loop. With the default 0.05 s delay and 0.016 s
    // frames, a reward is reported on the fourth tick after its video closed.
    std::vector<PendingReward> due;
    for (auto& p : pendingRewards_)
      if ((p.in -= dt) <= 0.0f) due.push_back(p);
    std::erase_if(pendingRewards_, [](const PendingReward& p) { return p.in <= 0.0f; });
    for (auto& p : due) onRewardedVideoAdRewardedEvent.Invoke(RewardedVideoReward{p.video});
  }
  if (!showing_) return;
  elapsed_ += dt;
  if (auto* o = screen_.Get()) {
    if (auto* bar = o->transform().Find("Bar")) bar->gameObject().GetComponent<engine::ProgressBar>()->SetValueImmediate(elapsed_ / Length());
    // Rounded up, so 3.8 s left reads 4 and 0 appears only when the time is over.
    if (auto* t = o->transform().Find("Countdown"))
      t->gameObject().GetComponent<engine::Label>()->SetText(
          fmt::format("{}", static_cast<int>(std::ceil(std::max(0.0f, Length() - elapsed_)))));
  }
  if (elapsed_ >= Length()) Finish(true);
}

void Corvelkit::Close() {
  if (!showing_) return;
  // A player cannot close an interstitial during its first interstitialCloseAfter seconds;
  // rewarded videos and fixed viewers can close at any time.
  if (!rewarded_ && elapsed_ < interstitialCloseAfter && viewer == AdViewer::Player) return;
  Finish(elapsed_ >= Length());
}

void Corvelkit::Finish(bool watchedToEnd) {
  // The ad's state is copied and showing_ cleared before the events, so a listener can already
  // request the next ad.
  bool rewarded = rewarded_;
  std::string placement = placement_;
  showing_ = false;
  DropScreen();
  if (rewarded) {
    bool late = lateReward_;
    lateReward_ = false;
    // The reward goes out before the close, so a close listener already knows whether it was
    // earned. A late one is queued with its serial instead and follows the close.
    if (watchedToEnd && !late) onRewardedVideoAdRewardedEvent.Invoke(RewardedVideoReward{videoSerial_});
    if (watchedToEnd && late) pendingRewards_.push_back({videoSerial_, lateRewardSeconds});
    onRewardedVideoAdClosedEvent.Invoke(placement);
  }
}

void Corvelkit::BuildScreen() {
  engine::UIRoot* root = engine::UIRoot::Main();
  if (!root) return;  // headless without a UI: the ad still runs its time
  engine::Scene& scene = root->scene();
  using namespace engine;
  // Tick finds Bar and Countdown by these names and uses their ProgressBar and Label unchecked, so
  // renaming a child stops its updates and dropping a component breaks Tick.
  GameObject& screen = scene.Build("AdScreen", [&](GameObject& s) {
    s.AddComponent<UIRect>().Stretch();
    auto& dim = s.AddComponent<Image>();
    dim.color = {0.05f, 0.05f, 0.08f, 0.96f};
    auto label = [&](const char* name, const char* text, Vector2 anchor, Vector2 size, float fontSize) {
      GameObject& o = scene.CreateObject(name, &s.transform());
      o.AddComponent<UIRect>().Place(anchor, {0, 0}, size);
      auto& l = o.AddComponent<Label>();
      l.text = text;
      l.fontSize = fontSize;
      return &l;
    };
    label("Title", rewarded_ ? "Rewarded video" : "Advertisement", {0.5f, 0.62f}, {900, 120}, 70);
    label("Countdown", "", {0.5f, 0.5f}, {300, 200}, 140);
    label("Note", rewarded_ ? "Watch to the end to get your reward" : "Thanks for playing", {0.5f, 0.4f},
          {950, 100}, 44)->color = {1, 1, 1, 0.7f};
    GameObject& bar = scene.CreateObject("Bar", &s.transform());
    bar.AddComponent<UIRect>().Place({0.5f, 0.33f}, {0, 0}, {800, 36});
    bar.AddComponent<ProgressBar>();
    if (!rewarded_) {
      // The advertiser's link: tapping it is the interstitial's click.
      GameObject& more = scene.CreateObject("LearnMore", &s.transform());
      more.AddComponent<UIRect>().Place({0.5f, 0.22f}, {0, 0}, {520, 140});
      auto& back = more.AddComponent<Image>();
      back.sprite = "rounded";
      back.color = {0.25f, 0.55f, 0.95f, 1.0f};
      GameObject& caption = scene.CreateObject("Caption", &more.transform());
      caption.AddComponent<UIRect>().Stretch();
      auto& text = caption.AddComponent<Label>();
      text.text = "LEARN MORE";
      text.fontSize = 50;
      // Copied so that a click reports the placement this screen was built for, whatever
      // placement_ holds later.
      std::string placement = placement_;
      more.AddComponent<Button>().onClick.Add([this, placement] { onInterstitialAdClickedEvent.Invoke(placement); });
    }
    GameObject& close = scene.CreateObject("Close", &s.transform());
    close.AddComponent<UIRect>().Place({0.9f, 0.94f}, {0, 0}, {130, 130});
    auto& icon = close.AddComponent<Image>();
    icon.sprite = "close";
    close.AddComponent<Button>().onClick.Add([this] { Close(); });
  }, &root->transform());
  screen_ = &screen;
}

void Corvelkit::DropScreen() {
  if (auto* o = screen_.Get()) o->scene().Destroy(*o);
  screen_.Reset();
}

// Clears showing_ directly instead of calling Finish, so an ad cut off here reports nothing.
// videoSerial_ keeps counting, so serials are not reused, and the duration settings keep their
// values.
void Corvelkit::Reset() {
  showing_ = false;
  DropScreen();
  HideBanner();
  bannerLoaded_ = false;
  adsShown_ = 0;
  queue_.clear();
  pendingRewards_.clear();
  lateReward_ = false;
  standingOutcome.reset();
  onInterstitialAdOpenedEvent.Clear();
  onInterstitialAdClickedEvent.Clear();
  onRewardedVideoAdRewardedEvent.Clear();
  onRewardedVideoAdClosedEvent.Clear();
  onRewardedVideoAdShowFailedEvent.Clear();
  viewer = AdViewer::Player;
  networkReachable = rewardedInventory = interstitialInventory = true;
}

}  // namespace Corvel
