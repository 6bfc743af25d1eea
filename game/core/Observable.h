#pragma once
// A value that tells its observers when it changes.
//
// Setting the current value again does nothing; a real change stores the value,
// then runs the parameterless observers, then the typed ones, each in the order
// added. Observers run synchronously inside the setter; a snapshot of the lists
// is walked, so an observer may add or remove observers.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Callback.h"
#include "game/core/ObservableClassRegistry.h"
#include "game/core/ValueTraits.h"

namespace Orvn {

class ObservableBase {
 public:
  virtual ~ObservableBase() = default;
  // The class name ("ObservablePrefBool"), as Find's messages print it.
  virtual std::string TypeName() const { return engine::ShortTypeName(typeid(*this)); }
  virtual std::string ToString() const = 0;
};

// The value's own text: True/False, numbers and date-times in the current culture.
template <typename T>
std::string ValueText(const T& v);

template <typename T>
class Observable : public ObservableBase {
 public:
  Observable() = default;
  // Starts at `initial` without notifying anyone.
  explicit Observable(T initial) : value(std::move(initial)) {}
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  const T& Value() const { return value; }
  void Value(const T& v) {
    if (DefaultEquals(value, v)) return;
    value = v;
    auto plain = OnValueChanged;
    for (auto& c : plain) c();
    auto typed = OnValueChangedEvent;
    for (auto& c : typed) c(value);
  }
  operator const T&() const { return value; }

  void AddObserver(Callback<> c) { OnValueChanged.push_back(std::move(c)); }
  void AddObserver(Callback<T> c) { OnValueChangedEvent.push_back(std::move(c)); }
  // Removes the most recently added equal callback.
  void RemoveObserver(const Callback<>& c) { RemoveLast(OnValueChanged, c); }
  void RemoveObserver(const Callback<T>& c) { RemoveLast(OnValueChangedEvent, c); }

  std::string ToString() const override { return ValueText(value); }

  // Resolves "Type.Property" through the ObservableClassRegistry; throws ObservableFindError.
  static Observable<T>& Find(std::optional<std::string_view> parameter) {
    ObservableBase* found = ObservableClassRegistry::FindProperty(parameter);
    if (auto* typed = dynamic_cast<Observable<T>*>(found)) return *typed;
    auto [type, property] = ObservableClassRegistry::Split(*parameter);
    throw ObservableFindError(ObservableFindError::Kind::InvalidConversion,
                              fmt::format("Property ({0}) in ({1}) of type ({2}) could not be cast to ({3})", property,
                                          type, found->TypeName(), "Observable<" + ValueTypeName<T>() + ">"));
  }

 protected:
  T value{};
  std::vector<Callback<>> OnValueChanged;
  std::vector<Callback<T>> OnValueChangedEvent;

 private:
  template <typename L, typename C>
  static void RemoveLast(L& list, const C& c) {
    for (size_t i = list.size(); i-- > 0;) {
      if (list[i] == c) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
};

}  // namespace Orvn

#include "game/core/Culture.h"

namespace Orvn {

template <typename T>
std::string ValueText(const T& v) {
  if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
  else if constexpr (std::is_integral_v<T>) return std::to_string(v);
  else if constexpr (std::is_floating_point_v<T>) return Culture::Current().FormatNumber(static_cast<double>(v));
  else if constexpr (std::is_same_v<T, std::string>) return v;
  else if constexpr (std::is_same_v<T, DateTime>) return v.ToString();
  else if constexpr (requires { v.ToString(); }) return v.ToString();
  else return ValueTypeName<T>();
}

}  // namespace Orvn
