/*
 * Flow steps that look up the offer controller on their agent, act on it and end with success even
 * when it is missing, so the flow carries on. The multiplying step is the exception: it needs no
 * controller and stays running across updates while a tween moves its target. The tween and the
 * task share just a heap-allocated flag, which the tween raises and the update polls.
 */
#include "game/economy/offer/MultiplyCurrencyTasks.h"

#include <fmt/format.h>

#include "engine/flow/ParameterBinder.h"
#include "engine/flow/TaskRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/economy/offer/MultiplyCurrencyOfferController.h"
#include "game/level/LevelSettings.h"
#include "game/services/analytics/GameAnalytics.h"

namespace Orvn {

MultiplyCurrencyOfferController* OfferControllerOf(engine::GameObject* agent) {
  return agent ? agent->GetComponent<MultiplyCurrencyOfferController>() : nullptr;
}

void RegisterMultiplyCurrencyTasks(engine::flow::TaskRegistry& r) {
  r.Register<UpdateMultiplyCurrencyOffer>("UpdateMultiplyCurrencyOffer");
  r.Register<MultiplyCurrencyOfferAccepted>("MultiplyCurrencyOfferAccepted");
  r.Register<MultiplyCurrency>("MultiplyCurrency");
  r.Register<SendMultiplyCurrencyOfferAnalyticsEvent>("SendMultiplyCurrencyOfferAnalyticsEvent");
}

}  // namespace Orvn

void UpdateMultiplyCurrencyOffer::Bind(engine::flow::ParameterBinder& b) { b("Level", Level); }

void UpdateMultiplyCurrencyOffer::OnExecute() {
  if (Orvn::MultiplyCurrencyOfferController* c = Orvn::OfferControllerOf(agent())) {
    // A constant Level leaves the controller's own level alone. A bound one replaces it, and a
    // value that is not a LevelSettings is stored as null by the cast.
    if (!Level.IsConstant()) c->currentLevel = dynamic_cast<LevelSettings*>(Level.Get());
    c->UpdateMultiplyCurrencyOffer();
  } else {
    LogWarning("no multiply offer controller on the agent");
  }
  EndAction(true);
}

void MultiplyCurrencyOfferAccepted::OnExecute() {
  if (Orvn::MultiplyCurrencyOfferController* c = Orvn::OfferControllerOf(agent())) c->MultiplyCurrencyOfferAccepted();
  EndAction(true);
}

MultiplyCurrency::~MultiplyCurrency() {
  // A task destroyed in mid-tween stops the tween, which would otherwise go on writing to the
  // target.
  if (tween_.IsActive()) tween_.Kill();
}

void MultiplyCurrency::Bind(engine::flow::ParameterBinder& b) {
  b.Out("Target", Target);
  b("Multiplier", Multiplier);
}

std::string MultiplyCurrency::Label() const {
  return fmt::format("{0} [{1}] by {2}", "Multiply Currency", Target.ToString(), Multiplier.ToString());
}

void MultiplyCurrency::OnExecute() {
  // Each run gets a new flag, so a completion from an earlier run cannot end this one.
  done_ = std::make_shared<bool>(false);
  const float from = Target.Get();
  // The product is fixed here, before the first frame: a target of 120 with a multiplier of 3 ends
  // on 360, and changes made to either during the tween do not alter that.
  const float to = from * static_cast<float>(Multiplier.Get());
  if (!engine::Tweens::Manager()) {
    // No frames to tween in: the payment still happens.
    Target.Set(to);
    EndAction(true);
    return;
  }
  // The callbacks capture copies of the parameter and the flag instead of `this`, so they hold no
  // pointer to the task.
  engine::flow::GraphParameter<float> target = Target;
  std::shared_ptr<bool> done = done_;
  tween_ = engine::Tweens::Value(from, to, kSeconds, [target](float v) mutable { target.Set(v); })
               .SetEase(engine::Ease::OutExpo)
               .OnComplete([target, to, done]() mutable {
                 target.Set(to);  // the last frame's value lands exactly on the product
                 *done = true;
               });
}

void MultiplyCurrency::OnUpdate() {
  // The tween's callback only raises the flag; the action itself ends here, on an update after it.
  if (done_ && *done_) EndAction(true);
}

void MultiplyCurrency::OnStop() {
  // Cut short, the multiplication still pays in full: the ad was watched.
  if (interrupted() && tween_.IsActive()) tween_.Complete();
  done_.reset();
}

void SendMultiplyCurrencyOfferAnalyticsEvent::Bind(engine::flow::ParameterBinder& b) {
  b("LevelType", LevelType);
  b.Enum("Type", Type, {"Displayed", "Watched"});
}

std::string SendMultiplyCurrencyOfferAnalyticsEvent::Label() const {
  return std::string("Send Multiply Offer Event ") + (Type == EventType::Watched ? "Watched" : "Displayed");
}

std::string SendMultiplyCurrencyOfferAnalyticsEvent::EventId(int levelType, bool special, EventType type) {
  // For example, type 1 with a special offer and Watched gives
  // "Rewarded:Meta:NormalLevelClaimSpecial:Watched". Type 2 has no stem and gives an empty id.
  const char* stem = levelType == 1 ? "Rewarded:Meta:NormalLevelClaim" : levelType == 0 ? "Rewarded:Meta:GemRushClaim" : nullptr;
  if (!stem) return "";
  return std::string(stem) + (special ? "Special" : "") + ":" + (type == EventType::Watched ? "Watched" : "Displayed");
}

void SendMultiplyCurrencyOfferAnalyticsEvent::OnExecute() {
  Orvn::MultiplyCurrencyOfferController* c = Orvn::OfferControllerOf(agent());
  // The event describes the offer the controller holds at this moment, so the step has to run
  // while that offer is still the current one.
  Orvn::MultiplyCurrencyOffer* offer = c ? c->CurrentOffer() : nullptr;
  Orvn::ILevelSettings* level = LevelType.Get();
  if (offer && level)
    if (std::string id = EventId(level->LevelTypeIndex(), offer->IsSpecialOffer, Type); !id.empty())
      Orvn::GameAnalytics::NewDesignEvent(id);
  EndAction(true);
}
