#pragma once
// What graphs know about the kinds of data assets their parameters can point at.
//
// The flow runtime does not know the game's shared-variable or event-channel
// classes. Each kind teaches it once, at start-up, how to read and write a value
// through such an asset, how to raise or listen to it, or which class an object
// asset has. Graph parameters then bind to assets of any taught kind by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <deque>
#include <vector>

namespace engine::flow {

// An asset holding a value of type T (a shared variable): how to read and write it.
template <typename T>
struct VariableKind {
  std::string kind;
  T (*read)(const void* asset) = nullptr;
  void (*write)(void* asset, const T& value) = nullptr;
};

// Any shared-variable asset seen without its value type, for "is it nothing" checks.
struct UntypedVariableKind {
  std::string kind;
  bool (*isNull)(const void* asset) = nullptr;
  // Absent for kinds that always hold a value (numbers, flags, texts).
  void (*setNull)(void* asset) = nullptr;
};

// Ends a listening when destroyed (or when Cancel is called).
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::move(o.cancel_)) { o.cancel_ = nullptr; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Cancel();
      cancel_ = std::move(o.cancel_);
      o.cancel_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Cancel(); }
  void Cancel() {
    if (cancel_) {
      auto c = std::move(cancel_);
      cancel_ = nullptr;
      c();
    }
  }
  bool Active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

// An event channel asset: raising it without an argument, and listening to it.
struct EventKind {
  std::string kind;
  void (*raise)(void* asset) = nullptr;
  Subscription (*listen)(void* asset, std::function<void()> callback) = nullptr;
};

// An asset class used directly (settings, catalogues, collections): its kind name.
struct ObjectKind {
  std::string kind;
  std::type_index type;
};

class AssetKinds {
 public:
  template <typename T>
  static void RegisterVariable(std::string kind, T (*read)(const void*), void (*write)(void*, const T&)) {
    auto& list = Variables<T>();
    for (auto& k : list)
      if (k->kind == kind) return;
    list.push_back(std::make_unique<VariableKind<T>>(VariableKind<T>{std::move(kind), read, write}));
  }
  template <typename T>
  static const std::vector<std::unique_ptr<VariableKind<T>>>& VariableKinds() { return Variables<T>(); }

  static void RegisterUntyped(UntypedVariableKind kind);
  static const std::deque<UntypedVariableKind>& UntypedKinds();

  static void RegisterEvent(EventKind kind);
  static const std::deque<EventKind>& EventKinds();

  // The class T is the asset kind `kind`; parameters of type T* bind to it by name.
  template <typename T>
  static void RegisterObject(std::string kind) { RegisterObjectType(std::move(kind), typeid(T)); }
  // The kind names registered for class `type` (usually one).
  static std::vector<std::string> ObjectKindsOf(std::type_index type);

 private:
  template <typename T>
  static std::vector<std::unique_ptr<VariableKind<T>>>& Variables() {
    static std::vector<std::unique_ptr<VariableKind<T>>> list;
    return list;
  }
  static void RegisterObjectType(std::string kind, std::type_index type);
};

}  // namespace engine::flow
