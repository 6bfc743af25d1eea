/*
 * Raises a channel in two passes, listener objects first and then callbacks, each kept in its own
 * list.
 */
#include "game/core/GameEventBase.h"

namespace Orvn {

void GameEventBase::Raise() {
  RaiseUntypedListeners();
  RaiseUntypedActions();
}

void GameEventBase::AddListener(IGameEventListener* listener) {
  if (listener) AddOnce(_listeners, listener);
}
void GameEventBase::RemoveListener(IGameEventListener* listener) { RemoveOne(_listeners, listener); }
void GameEventBase::AddListener(Callback<> action) {
  if (action) AddOnce(_actions, action);
}
void GameEventBase::RemoveListener(const Callback<>& action) { RemoveOne(_actions, action); }

void GameEventBase::RemoveAll() {
  // Called during a raise, this makes the walk skip its remaining indexes.
  _listeners.clear();
  _actions.clear();
}

}  // namespace Orvn
