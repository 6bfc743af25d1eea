/*
 * Registers the component with its channel on enable and takes it off on disable.
 */
#include "game/core/GameEventListener.h"

namespace Orvn {

void GameEventListener::OnEnable() {
  GameEventBase* e = _event.Get();
  if (!e) return;
  // Leaving the earlier channel first avoids staying registered on both after _event is swapped.
  if (auto* previous = _previouslyRegisteredEvent.Get()) previous->RemoveListener(this);
  e->AddListener(static_cast<IGameEventListener*>(this));
  _previouslyRegisteredEvent = _event;
}

void GameEventListener::OnDisable() {
  if (auto* e = _event.Get()) e->RemoveListener(static_cast<IGameEventListener*>(this));
}

}  // namespace Orvn
