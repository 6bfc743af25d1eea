/*
 * Lets flow graphs drive the ad manager. The tasks look the manager up when they run instead of
 * storing it. Action tasks end inside OnExecute without waiting for an ad, except ShowRewardedAd,
 * which stays open until its callback reports. RegisterAdTasks ties each task to the name the
 * registry knows it by.
 */
#include "game/services/ads/AdTasks.h"

#include "engine/core/Log.h"
#include "engine/flow/ParameterBinder.h"
#include "engine/flow/TaskRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "game/services/ads/AdManager.h"

namespace Orvn {
namespace {
// The agent's ad manager, else the one instance.
AdManager* ManagerOf(engine::GameObject* agent) {
  if (agent)
    if (auto* m = agent->GetComponent<AdManager>()) return m;
  return AdManager::Instance();
}
}  // namespace

void InitializeAds::OnExecute() {
  if (AdManager* m = AdManager::Instance()) m->Initialize();
  EndAction(true);
}

void ShowBannerAdCanvas::OnExecute() {
  AdManager* m = AdManager::Instance();
  // A missing manager counts as ads not removed, so the canvas is shown then too.
  if (!m || !m->AdsRemoved()) {
    engine::Log::Debug("Show Banner Ad Canvas");
    if (engine::UIRoot* ui = engine::UIRoot::Main())
      if (engine::UIElement* e = ui->FindElement("BannerAdCanvas")) ui->Show(*e, {.immediate = true});
  }
  EndAction(true);
}

void PlayInterstitialConditional::Bind(engine::flow::ParameterBinder& b) {
  b("Value", Value);
  b("Equals", Equals);
  b("AdPlacement", AdPlacement);
}

std::string PlayInterstitialConditional::Label() const {
  return "Play Interstitial if " + Value.ToString() + " == " + Equals.ToString();
}

void PlayInterstitialConditional::OnExecute() {
  if (Value.Get() == Equals.Get())
    if (AdManager* m = ManagerOf(agent())) m->PlayInterstitial(AdPlacement.Get());
  EndAction(true);
}

void RegisterAdTasks(engine::flow::TaskRegistry& r) {
  r.Register<InitializeAds>("InitializeAds");
  r.Register<ShowBannerAdCanvas>("ShowBannerAdCanvas");
  r.Register<PlayInterstitialConditional>("PlayInterstitialConditional");
  r.Register<Corvel::CreateBannerAd>("Corvel.CreateBannerAd");
  r.Register<Corvel::ShowRewardedAd>("Corvel.ShowRewardedAd");
  r.Register<Corvel::IsRewardedAdLoaded>("Corvel.IsRewardedAdLoaded");
}

}  // namespace Orvn

namespace Corvel {

void CreateBannerAd::OnExecute() {
  if (Orvn::AdManager* m = Orvn::AdManager::Instance()) m->ShowBannerAd();
  EndAction(true);
}

void ShowRewardedAd::Bind(engine::flow::ParameterBinder& b) { b("failEvent", failEvent); }

void ShowRewardedAd::OnExecute() {
  Orvn::AdManager* m = Orvn::ManagerOf(agent());
  // With no manager there is nobody to call back, so the task fails here instead of waiting
  // forever.
  if (!m) {
    EndAction(false);
    return;
  }
  // The flag is shared with the callback and stored before the request, so an answer given during
  // PlayRewardedAd already finds it in place.
  auto waiting = std::make_shared<bool>(true);
  waiting_ = waiting;
  m->PlayRewardedAd([this, waiting](bool earned) {
    if (!*waiting) return;  // the graph left this task before the ad reported
    *waiting = false;
    EndAction(earned);
  });
}

void ShowRewardedAd::OnStop() {
  // Still true means no answer came yet; clearing it disarms the callback, which holds a raw this.
  // After a normal finish the callback has already cleared it, so failEvent stays quiet.
  if (waiting_ && *waiting_) {
    *waiting_ = false;
    if (interrupted()) failEvent.Raise();
  }
  waiting_.reset();
}

bool IsRewardedAdLoaded::OnCheck() {
  Orvn::AdManager* m = Orvn::AdManager::Instance();
  return m && m->RewardedAdLoaded();
}

}  // namespace Corvel
