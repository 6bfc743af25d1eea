#pragma once
// A channel with an argument. It keeps the untyped lists too, so it can be heard
// with or without the argument: a raise with a value calls the typed listeners,
// the untyped listeners, the typed callbacks, then the untyped callbacks.
#include "game/core/GameEventBase.h"

namespace Orvn {

template <typename T>
class ITypedGameEventListener {
 public:
  virtual ~ITypedGameEventListener() = default;
  virtual void OnEventRaised(const T& value) = 0;
};

template <typename T>
class TypedGameEvent : public GameEventBase {
 public:
  using GameEventBase::AddListener;
  using GameEventBase::Raise;
  using GameEventBase::RemoveListener;

  virtual void Raise(const T& value) {
    WalkNewestFirst(_typedListeners, [&](ITypedGameEventListener<T>* l) { l->OnEventRaised(value); });
    RaiseUntypedListeners();
    WalkNewestFirst(_typedActions, [&](const Callback<T>& a) { a(value); });
    RaiseUntypedActions();
  }
  virtual void AddListener(ITypedGameEventListener<T>* listener) {
    if (listener) AddOnce(_typedListeners, listener);
  }
  virtual void RemoveListener(ITypedGameEventListener<T>* listener) { RemoveOne(_typedListeners, listener); }
  void AddListener(Callback<T> action) {
    if (action) AddOnce(_typedActions, action);
  }
  void RemoveListener(const Callback<T>& action) { RemoveOne(_typedActions, action); }
  void RemoveAll() override {
    GameEventBase::RemoveAll();
    _typedListeners.clear();
    _typedActions.clear();
  }

 protected:
  std::vector<ITypedGameEventListener<T>*> _typedListeners;
  std::vector<Callback<T>> _typedActions;
};

}  // namespace Orvn
