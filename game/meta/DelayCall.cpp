/*
 * Adds up frame time and fires the bound callbacks once the delay is reached.
 */
#include "game/meta/DelayCall.h"

#include "engine/time/Time.h"

namespace Orvn {

void DelayCall::Update() {
  if (executed) return;
  elapsedTime += engine::Time::deltaTime();
  if (elapsedTime < delay.Value()) return;
  ExecuteNow();
}

void DelayCall::ExecuteNow() {
  if (executed) return;
  // Set first, so a callback that calls back in does not run them twice.
  executed = true;
  if (onExecute) onExecute.Invoke();
}

}  // namespace Orvn
