#pragma once
// A list of callbacks a UI element raises (clicks, value changes, show and hide).
// Callbacks may add or remove listeners while the event runs: one removed
// meanwhile is not called, one added meanwhile waits for the next raise.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UIEvent {
 public:
  using Callback = std::function<void(Args...)>;

  // Returns a token for Remove.
  int Add(Callback callback) {
    int token = next_++;
    entries_.push_back({token, std::move(callback)});
    return token;
  }
  void Remove(int token) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [token](auto& e) { return e.token == token; }),
                   entries_.end());
  }
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      bool stillThere = std::any_of(entries_.begin(), entries_.end(), [&](auto& x) { return x.token == e.token; });
      if (stillThere && e.callback) e.callback(args...);
    }
  }

 private:
  struct Entry {
    int token;
    Callback callback;
  };
  std::vector<Entry> entries_;
  int next_ = 1;
};

}  // namespace engine
