/*
 * Keeps the time of the last delayed show and runs waits for others as its own routines, looking
 * its settings up at each call.
 */
#include "game/meta/DelayShowController.h"

#include "engine/time/Time.h"
#include "game/flow/GameSettings.h"

namespace Orvn {

const DelayShowController::Settings& DelayShowController::CurrentSettings() {
  static const Settings defaults;
  const GameSettings* settings = GameSettings::Instance();
  return settings ? settings->UiSettings().DelayShowSettings() : defaults;
}

bool DelayShowController::ForceShowImmediately() const {
  // With the default gap of 5 seconds, a last show at 20 makes a check at 24 true and one at 25
  // false.
  return engine::Time::time() - timeSinceLastDelayedShow < CurrentSettings().minTimeBetweenDelayedShows;
}

void DelayShowController::ShowDelayedTriggered() { timeSinceLastDelayedShow = engine::Time::time(); }

void DelayShowController::After(float seconds, std::function<void()> then) { StartRoutine(AfterIE(seconds, std::move(then))); }

// The callback is taken by value, so it lives in the coroutine's frame across the wait.
engine::Routine DelayShowController::AfterIE(float seconds, std::function<void()> then) {
  co_await engine::WaitSeconds(seconds);
  then();
}

}  // namespace Orvn
