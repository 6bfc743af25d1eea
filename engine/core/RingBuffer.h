#pragma once
// A double-ended queue on one growing array: items pushed at one end and dropped at the
// other reuse the same slots, so a queue that keeps a steady length stops allocating.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class RingBuffer {
 public:
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  // 0 is the front.
  T& operator[](size_t i) { return slots_[(head_ + i) % slots_.size()]; }
  const T& operator[](size_t i) const { return slots_[(head_ + i) % slots_.size()]; }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  T& back() { return (*this)[count_ - 1]; }
  const T& back() const { return (*this)[count_ - 1]; }

  void push_front(const T& value) {
    if (count_ == slots_.size()) Grow();
    head_ = (head_ + slots_.size() - 1) % slots_.size();
    slots_[head_] = value;
    ++count_;
  }
  void push_back(const T& value) {
    if (count_ == slots_.size()) Grow();
    slots_[(head_ + count_) % slots_.size()] = value;
    ++count_;
  }
  void pop_back() { --count_; }
  void pop_front() {
    head_ = (head_ + 1) % slots_.size();
    --count_;
  }
  void clear() { head_ = count_ = 0; }

 private:
  void Grow() {
    std::vector<T> bigger(slots_.empty() ? 16 : slots_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = (*this)[i];
    slots_.swap(bigger);
    head_ = 0;
  }

  std::vector<T> slots_;
  size_t head_ = 0, count_ = 0;
};

}  // namespace engine
