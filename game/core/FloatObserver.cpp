/*
 * Ties the listener's registration either to enable and disable or to the component's whole life,
 * the flag choosing which pair of callbacks acts.
 */
#include "game/core/FloatObserver.h"

namespace Orvn {

void FloatObserver::Awake() {
  if (updateEvenIfDisabled) Subscribe();
}
void FloatObserver::OnEnable() {
  if (!updateEvenIfDisabled) Subscribe();
}
void FloatObserver::OnDisable() {
  if (!updateEvenIfDisabled) Unsubscribe();
}
void FloatObserver::OnDestroy() { Unsubscribe(); }

void FloatObserver::Subscribe() {
  value.AddListener(Callback<>(this, &FloatObserver::Push));
  subscribed_ = true;
  Push();
}

void FloatObserver::Unsubscribe() {
  // OnDestroy may follow a disable that already unsubscribed; the second call then does nothing.
  if (!subscribed_) return;
  value.RemoveListener(Callback<>(this, &FloatObserver::Push));
  subscribed_ = false;
}

}  // namespace Orvn
