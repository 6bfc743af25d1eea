/*
 * Joins an event channel to a bound response, once for channels without an argument and once for
 * those with one. Enabling registers the component with the channel in _event, and a raise then
 * calls OnEventRaised, which invokes the response.
 */
#pragma once
// Hears one channel while enabled and invokes its bound response.
#include "engine/scene/Component.h"
#include "game/core/Callback.h"
#include "game/core/TypedGameEvent.h"

namespace Orvn {

class GameEventListener : public engine::Component, public IGameEventListener {
 public:
  engine::Ref<GameEventBase> _event;
  BoundCallbacks<> _response;
  // Set after each registration and kept through a disable, so the next enable can leave that
  // channel before joining the current one.
  engine::Ref<GameEventBase> _previouslyRegisteredEvent;

  void OnEnable() override;
  void OnDisable() override;
  void OnEventRaised() override { _response.Invoke(); }
};

// The same for a channel with an argument; the response receives it.
template <typename T>
class TypedGameEventListener : public engine::Component, public ITypedGameEventListener<T> {
 public:
  engine::Ref<TypedGameEvent<T>> _event;
  BoundCallbacks<T> _response;
  engine::Ref<TypedGameEvent<T>> _previouslyRegisteredEvent;

  void OnEnable() override {
    TypedGameEvent<T>* e = _event.Get();
    // Without a channel nothing is touched, not even the record of the earlier one.
    if (!e) return;
    if (auto* previous = _previouslyRegisteredEvent.Get()) previous->RemoveListener(this);
    e->AddListener(static_cast<ITypedGameEventListener<T>*>(this));
    _previouslyRegisteredEvent = _event;
  }
  void OnDisable() override {
    if (auto* e = _event.Get()) e->RemoveListener(static_cast<ITypedGameEventListener<T>*>(this));
  }
  void OnEventRaised(const T& value) override { _response.Invoke(value); }
};

}  // namespace Orvn
