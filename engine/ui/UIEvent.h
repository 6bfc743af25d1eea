#pragma once
// A list of callbacks a UI element raises (clicks, value changes, show and hide).
// Callbacks may add or remove listeners while the event runs: one removed
// meanwhile is not called, one added meanwhile waits for the next raise.
// Raising allocates nothing (a bar that moves every frame raises every frame).
#include <algorithm>
#include <functional>
#include <memory>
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
    entries_.push_back({token, std::make_shared<Callback>(std::move(callback))});
    return token;
  }
  void Remove(int token) {
    for (Entry& e : entries_)
      if (e.token == token) e.token = kRemoved;
    if (depth_ == 0) Compact();
  }
  void Clear() {
    for (Entry& e : entries_) e.token = kRemoved;
    if (depth_ == 0) Compact();
  }
  size_t size() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e.token != kRemoved; }));
  }
  bool empty() const { return size() == 0; }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    // By index up to today's count: entries added meanwhile wait, removed ones are only marked.
    const size_t count = entries_.size();
    ++depth_;
    for (size_t i = 0; i < count; ++i) {
      if (entries_[i].token == kRemoved) continue;
      std::shared_ptr<Callback> callback = entries_[i].callback;  // survives the list growing meanwhile
      if (*callback) (*callback)(args...);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  static constexpr int kRemoved = 0;
  struct Entry {
    int token;
    std::shared_ptr<Callback> callback;
  };
  void Compact() const {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e.token == kRemoved; }),
                   entries_.end());
  }
  mutable std::vector<Entry> entries_;
  mutable int depth_ = 0;
  int next_ = 1;
};

}  // namespace engine
