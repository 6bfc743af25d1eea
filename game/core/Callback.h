#pragma once
// Callbacks with identity, so that adding one twice or removing one works the
// way listener lists need: copies of a Callback compare equal to each other, and
// two callbacks bound to the same object and method compare equal even when
// made separately (a component can rebuild its callback in OnDisable and still
// remove the one it added in OnEnable).
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Orvn {

template <typename... Args>
class Callback {
 public:
  using Function = std::function<void(const Args&...)>;

  Callback() = default;
  template <typename F>
    requires(std::is_invocable_v<F&, const Args&...> && !std::is_same_v<std::decay_t<F>, Callback>)
  Callback(F f) : fn_(std::make_shared<Function>(std::move(f))) {}

  template <typename C>
  Callback(C* target, void (C::*method)(Args...)) : target_(target), type_(typeid(C)) {
    fn_ = std::make_shared<Function>([target, method](const Args&... a) { (target->*method)(a...); });
    Keep(method);
  }
  template <typename C>
    requires(sizeof...(Args) > 0)
  Callback(C* target, void (C::*method)(const Args&...)) : target_(target), type_(typeid(C)) {
    fn_ = std::make_shared<Function>([target, method](const Args&... a) { (target->*method)(a...); });
    Keep(method);
  }

  void operator()(const Args&... args) const {
    if (fn_) (*fn_)(args...);
  }
  explicit operator bool() const { return fn_ != nullptr; }

  friend bool operator==(const Callback& a, const Callback& b) {
    if (a.target_ || b.target_) return a.target_ == b.target_ && a.type_ == b.type_ && a.method_ == b.method_;
    return a.fn_ == b.fn_;
  }

 private:
  template <typename M>
  void Keep(M method) {
    static_assert(sizeof(M) <= sizeof(method_), "member pointer larger than expected");
    std::memcpy(method_.data(), &method, sizeof(M));
  }
  std::shared_ptr<Function> fn_;
  const void* target_ = nullptr;
  std::type_index type_ = typeid(void);
  std::array<unsigned char, 2 * sizeof(void*)> method_{};
};

// A list of callbacks bound in scene data, invoked when something happens.
// An empty list stands for one that was never set: invoking it does nothing.
template <typename... Args>
class BoundCallbacks {
 public:
  void Add(Callback<Args...> callback) { callbacks_.push_back(std::move(callback)); }
  // Removes every callback equal to this one.
  void Remove(const Callback<Args...>& callback) { std::erase(callbacks_, callback); }
  void Clear() { callbacks_.clear(); }
  bool IsSet() const { return !callbacks_.empty(); }
  size_t Count() const { return callbacks_.size(); }
  // In the order added; a copy is walked so a callback may change the list. A short list
  // is copied on the stack: a value written every frame costs no allocation.
  void Invoke(const Args&... args) const {
    const size_t n = callbacks_.size();
    if (n == 0) return;
    if (n <= kInline) {
      std::array<Callback<Args...>, kInline> snapshot;
      std::copy(callbacks_.begin(), callbacks_.end(), snapshot.begin());
      for (size_t i = 0; i < n; ++i) snapshot[i](args...);
      return;
    }
    auto snapshot = callbacks_;
    for (auto& c : snapshot) c(args...);
  }

 private:
  static constexpr size_t kInline = 4;
  std::vector<Callback<Args...>> callbacks_;
};

}  // namespace Orvn
