#pragma once
// An event channel held in a data asset.
//
// Raising walks each list from its last entry to its first, so the newest
// listener runs first and an entry may remove itself while it runs. Adding an
// entry that is already listed, or removing one that is not, does nothing.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/core/Callback.h"

namespace Orvn {

class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEventRaised() = 0;
};

class GameEventBase : public engine::DataAsset {
 public:
  virtual void Raise();
  virtual void AddListener(IGameEventListener* listener);
  virtual void RemoveListener(IGameEventListener* listener);
  virtual void RemoveAll();
  void AddListener(Callback<> action);
  void RemoveListener(const Callback<>& action);

  size_t ListenerCount() const { return _listeners.size() + _actions.size(); }

 protected:
  template <typename List, typename Fn>
  static void WalkNewestFirst(const List& list, Fn&& call) {
    for (size_t i = list.size(); i-- > 0;) {
      if (i >= list.size()) continue;  // entries above were removed during the raise
      auto entry = list[i];           // a copy keeps a removed callback alive while it runs
      call(entry);
    }
  }
  template <typename List, typename Item>
  static void AddOnce(List& list, const Item& item) {
    for (auto& e : list)
      if (e == item) return;
    list.push_back(item);
  }
  template <typename List, typename Item>
  static void RemoveOne(List& list, const Item& item) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (*it == item) {
        list.erase(it);
        return;
      }
    }
  }
  void RaiseUntypedListeners() { WalkNewestFirst(_listeners, [](IGameEventListener* l) { l->OnEventRaised(); }); }
  void RaiseUntypedActions() { WalkNewestFirst(_actions, [](const Callback<>& a) { a(); }); }

  std::vector<IGameEventListener*> _listeners;
  std::vector<Callback<>> _actions;
};

}  // namespace Orvn
