#pragma once
// A list of callbacks bound in scene data, invoked by the component that owns the list:
//
//   BoundCallbacks<> onTriggered;                 // no arguments
//   BoundCallbacks<GameObject&> onEnter;          // with arguments
//   auto token = onEnter.Add(door, [&](GameObject& who) { ... });  // dropped once `door` is gone
//   if (onTriggered) onTriggered.Invoke();        // "is it set?" before invoking
//   onEnter.Remove(token);
//
// Invoking is safe when a callback adds or removes callbacks (itself included), invokes the
// list again, or destroys the list's owner: callbacks added during an invocation first run in
// the next one, removed ones are skipped at once, and an owner destroyed mid-way only ends the
// invocation after the running callback returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

struct CallbackToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const CallbackToken&) const = default;
};

template <typename... Args>
class BoundCallbacks {
 public:
  using Callback = std::function<void(Args...)>;

  BoundCallbacks() : state_(std::make_shared<State>()) {}
  BoundCallbacks(const BoundCallbacks& other) : state_(std::make_shared<State>()) { CopyFrom(other); }
  BoundCallbacks& operator=(const BoundCallbacks& other) {
    if (this != &other) {
      Clear();
      CopyFrom(other);
    }
    return *this;
  }
  ~BoundCallbacks() { state_->destroyed = true; }

  CallbackToken Add(Callback fn) { return Insert(std::move(fn), Ref<Object>(), false); }
  // Bound to a target: skipped, and dropped, once the target is destroyed.
  CallbackToken Add(const Object& target, Callback fn) {
    return Insert(std::move(fn), Ref<Object>(const_cast<Object*>(&target)), true);
  }
  // True when the token named a callback still in the list.
  bool Remove(CallbackToken token) {
    State& s = *state_;
    for (auto* list : {&s.entries, &s.pending})
      for (Entry& e : *list)
        if (e.id == token.id && !e.removed) {
          MarkRemoved(e);
          return true;
        }
    return false;
  }
  void Clear() {
    State& s = *state_;
    for (auto* list : {&s.entries, &s.pending})
      for (Entry& e : *list)
        if (!e.removed) MarkRemoved(e);
  }

  // Set: some callback is bound (and its target alive).
  bool IsSet() const { return Count() > 0; }
  explicit operator bool() const { return IsSet(); }
  size_t Count() const {
    size_t n = 0;
    for (auto* list : {&state_->entries, &state_->pending})
      for (const Entry& e : *list) n += Live(e);
    return n;
  }

  // Calls every bound callback in the order they were added.
  void Invoke(Args... args) {
    std::shared_ptr<State> keep = state_;  // outlives an owner destroyed by a callback
    State& s = *keep;
    ++s.depth;
    const size_t n = s.entries.size();
    for (size_t i = 0; i < n && !s.destroyed; ++i) {
      Entry& e = s.entries[i];
      if (e.removed) continue;
      if (e.bound && !e.target) {
        MarkRemoved(e);
        continue;
      }
      e.fn(args...);  // the entry stays put: additions wait in `pending` while invoking
    }
    if (--s.depth == 0 && !s.destroyed) Settle(s);
  }

 private:
  struct Entry {
    uint64_t id;
    Callback fn;
    Ref<Object> target;
    bool bound;
    bool removed = false;
  };
  struct State {
    std::vector<Entry> entries;
    std::vector<Entry> pending;  // added while invoking
    uint64_t nextId = 1;
    int depth = 0;
    size_t removed = 0;
    bool destroyed = false;
  };

  static bool Live(const Entry& e) { return !e.removed && (!e.bound || e.target); }

  void MarkRemoved(Entry& e) {
    e.removed = true;
    ++state_->removed;
    if (state_->depth == 0) Settle(*state_);
  }

  CallbackToken Insert(Callback fn, Ref<Object> target, bool bound) {
    State& s = *state_;
    if (!fn) return {};
    Entry e{s.nextId++, std::move(fn), std::move(target), bound};
    CallbackToken token{e.id};
    (s.depth > 0 ? s.pending : s.entries).push_back(std::move(e));
    return token;
  }

  // Drops removed entries and takes in the pending ones; only when no invocation runs.
  static void Settle(State& s) {
    if (s.removed > 0) {
      std::erase_if(s.entries, [](const Entry& e) { return e.removed; });
      std::erase_if(s.pending, [](const Entry& e) { return e.removed; });
      s.removed = 0;
    }
    for (Entry& e : s.pending) s.entries.push_back(std::move(e));
    s.pending.clear();
  }

  void CopyFrom(const BoundCallbacks& other) {
    for (auto* list : {&other.state_->entries, &other.state_->pending})
      for (const Entry& e : *list)
        if (Live(e)) Insert(e.fn, e.target, e.bound);
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
