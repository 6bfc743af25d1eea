/*
 * Chooses at each enabling between showing at once and waiting. With the global settings the
 * controller decides; otherwise the component's own fields do. A finished wait goes through
 * DelayedShowDue, which drops it when a newer enabling exists or the component is inactive.
 */
#include "game/meta/DelayShow.h"

#include "engine/scene/GameObject.h"
#include "game/meta/DelayShowController.h"

namespace Orvn {

void DelayShow::OnEnable() {
  // Enabled, disabled and enabled again counts 1, then 2: the first wait comes back with 1, which
  // differs from 2, and shows nothing.
  ++enabling_;
  DelayShowController* controller = DelayShowController::Instance();
  if (useGlobalSettings) {
    if (controller && controller->ForceShowImmediately()) {
      DoShow();
    } else {
      StartDelayedShow(controller ? controller->GlobalShowDelay() : DelayShowController::CurrentSettings().showDelay);
    }
    return;
  }
  if (showImmediately) {
    DoShow();
  } else {
    StartDelayedShow(delay);
  }
}

void DelayShow::OnDisable() {
  if (hide) hide.Invoke();
}

void DelayShow::DoShow() {
  if (show) show.Invoke();
}

void DelayShow::StartDelayedShow(float seconds) {
  const uint64_t enabling = enabling_;
  if (DelayShowController* controller = DelayShowController::Instance()) {
    // The wait can outlast this component, so the callback checks a Ref; the pacing time is
    // recorded either way.
    engine::Ref<DelayShow> self(this);
    controller->After(seconds, [self, enabling] {
      if (DelayShowController* c = DelayShowController::Instance()) c->ShowDelayedTriggered();
      if (DelayShow* d = self.Get()) d->DelayedShowDue(enabling);
    });
    return;
  }
  // Without a controller the wait runs on this component's own routines and records no pacing
  // time.
  StartRoutine(DelayedShowIE(seconds, enabling));
}

void DelayShow::DelayedShowDue(uint64_t enabling) {
  // A wait from an earlier enabling: the latest one shows (or has shown) by itself.
  if (enabling != enabling_) return;
  if (isActiveAndEnabled()) DoShow();
}

engine::Routine DelayShow::DelayedShowIE(float seconds, uint64_t enabling) {
  co_await engine::WaitSeconds(seconds);
  DelayedShowDue(enabling);
}

}  // namespace Orvn
