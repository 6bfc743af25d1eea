/*
 * Turns one chosen hero event into an answer the flow graph can poll. Enabling clears the flag,
 * finds the hero and subscribes to the matching list; disabling unsubscribes and clears the flag
 * again.
 */
#include "game/hero/core/CheckHeroEvent.h"

#include "engine/flow/ParameterBinder.h"
#include "game/hero/core/HeroTaskAgent.h"

namespace Orvn {

namespace {

// Indexed by the enum's value, so the order must follow HeroEvent: HitHazard is 2 and takes the
// third name.
constexpr const char* kHeroEvents[] = {"ReachedEndOfLevelTrigger", "ReachedEndOfSpline", "HitHazard", "EnterPropulsionPad",
                                  "ExitPropulsionPad",        "Died",               "Revived"};

// Null for Died and Revived, whose lists are class-wide; OnEnable takes null as its cue to use
// those instead.
engine::ListenerList<>* InstanceEvent(CharacterCore& core, HeroEvent e) {
  switch (e) {
    case HeroEvent::ReachedEndOfLevelTrigger: return &core.ReachedEndOfLevelTrigger;
    case HeroEvent::ReachedEndOfSpline: return &core.ReachedEndOfSpline;
    case HeroEvent::HitHazard: return &core.HitHazard;
    case HeroEvent::EnterPropulsionPad: return &core.EnterPropulsionPad;
    case HeroEvent::ExitPropulsionPad: return &core.ExitPropulsionPad;
    default: return nullptr;
  }
}

}  // namespace

void CheckHeroEvent::Bind(engine::flow::ParameterBinder& b) {
  b.Enum("Event", Event, {kHeroEvents[0], kHeroEvents[1], kHeroEvents[2], kHeroEvents[3], kHeroEvents[4], kHeroEvents[5], kHeroEvents[6]});
}

std::string CheckHeroEvent::Label() const { return std::string("Hero raised ") + kHeroEvents[static_cast<int>(Event)]; }

void CheckHeroEvent::Raised() { raised_ = true; }

void CheckHeroEvent::OnEnable() {
  raised_ = false;
  CharacterCore* core = HeroCoreOf(*this);
  core_ = core;
  if (!core) return;
  if (engine::ListenerList<>* e = InstanceEvent(*core, Event)) {
    listener_ = e->Add([this] { Raised(); });
    return;
  }
  auto& classWide = Event == HeroEvent::Died ? CharacterCore::onDied : CharacterCore::onRevived;
  // The class-wide lists report every hero, so a death or revival of another one is filtered out
  // by address.
  listener_ = classWide.Add([this](CharacterCore& who) {
    if (&who == core_.Get()) Raised();
  });
}

void CheckHeroEvent::OnDisable() {
  // Zero means nothing was subscribed, as when no hero was found. The static lists outlive a hero,
  // so they are unsubscribed even when it is gone; an instance list goes with its hero.
  if (listener_) {
    if (Event == HeroEvent::Died) CharacterCore::onDied.Remove(listener_);
    else if (Event == HeroEvent::Revived) CharacterCore::onRevived.Remove(listener_);
    else if (CharacterCore* core = core_.Get()) InstanceEvent(*core, Event)->Remove(listener_);
  }
  listener_ = 0;
  core_.Reset();
  raised_ = false;
}

}  // namespace Orvn
