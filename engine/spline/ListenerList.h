#pragma once
// An event of the spline and level-generation pieces: listeners added and
// removed by id, called in the order they were added. A listener may add or
// remove listeners (itself included) while the event is being raised: removed
// ones are not called any more, added ones wait for the next raise.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) {
    int id = nextId_++;
    entries_.push_back({id, std::move(listener)});
    return id;
  }
  void Remove(int id) {
    for (auto& e : entries_)
      if (e.id == id) e.fn = nullptr;
    if (raising_ == 0) Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.fn = nullptr;
    if (raising_ == 0) Compact();
  }
  size_t Count() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.fn ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    ++raising_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i)
      if (entries_[i].fn) {
        Listener fn = entries_[i].fn;  // a copy: the listener may remove itself
        fn(args...);
      }
    if (--raising_ == 0) Compact();
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
  }
  std::vector<Entry> entries_;
  int nextId_ = 1;
  int raising_ = 0;
};

}  // namespace engine
