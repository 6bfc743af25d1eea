#pragma once
// Shared variables: one typed value in a data asset that components share.
//
// Every BaseVariable is also an untyped channel. Writing one (Value(v), or
// BaseValue(any) after unboxing) goes, in this order:
//   1. a read-only variable refuses (warning when _raiseWarning) and keeps its value;
//      otherwise a clampable kind with _isClamped clamps into [min, max] (inclusive),
//      and a persistent kind with _isPref saves the result when it differs;
//   2. the result is stored;
//   3. if it differs from the old value, the change event runs with it;
//   4. the channel is raised - always, also for an unchanged or refused write.
// So a parameterless listener hears every write; a change listener only changes.
//
// The flags, keys and bounds are asset data (see Variable::Read); nothing in the
// game writes them.
#include <any>
#include <string>
#include <typeindex>

#include "engine/core/Log.h"
#include "game/core/GameEventBase.h"
#include "game/core/ValueTraits.h"

namespace Orvn {

// Any BaseVariable, whatever its value type.
class AnyBaseVariable : public GameEventBase {
 public:
  virtual bool CanBePref() const { return false; }
  virtual bool IsPref() const = 0;
  virtual bool IsClamped() const = 0;
  virtual bool Clampable() const { return false; }
  virtual bool ReadOnly() const = 0;
  virtual std::type_index Type() const = 0;
  virtual std::any BaseValue() const = 0;
  // Unboxes and writes; a value of another type is refused with a warning and changes nothing.
  virtual void BaseValue(const std::any& value) = 0;
  virtual bool HasChangeEvent() const { return true; }
};

template <typename T>
class BaseVariable : public AnyBaseVariable {
 public:
  using ValueType = T;
  using GameEventBase::AddListener;
  using GameEventBase::RemoveListener;

  T _value{};
  bool _readOnly = false;
  bool _raiseWarning = true;
  bool _isClamped = false;
  bool _isPref = false;
  bool _useGDE = false;
  std::string _prefKey;
  std::string _prefVarKey;
  T _defaultValue{};
  T _minClampedValue{};
  T _maxClampedValue{};

  bool IsPref() const override { return _isPref; }
  bool IsClamped() const override { return _isClamped; }
  bool ReadOnly() const override { return _readOnly; }
  std::type_index Type() const override { return typeid(T); }

  std::any BaseValue() const override { return _value; }
  void BaseValue(const std::any& value) override {
    if (const T* v = std::any_cast<T>(&value)) {
      Value(*v);
      return;
    }
    engine::Log::Warning(fmt::format("Tried to set value on {} with a {}, but it holds a {}", name(),
                                     value.has_value() ? engine::ShortTypeName(value.type()) : "nothing",
                                     ValueTypeName<T>()));
  }

  const T& Value() const { return _value; }
  void Value(const T& value) {
    T previous = _value;
    _value = SetValue(value);
    if (!DefaultEquals(_value, previous)) OnNewValueSet(_value);
    Raise();
  }

  virtual T MinClampValue() const { return Clampable() ? _minClampedValue : T{}; }
  virtual T MaxClampValue() const { return Clampable() ? _maxClampedValue : T{}; }

  // Step 1 of a write: the value that will be stored.
  virtual T SetValue(const T& value) {
    if (_readOnly) {
      if (_raiseWarning) engine::Log::Warning("Tried to set value on " + name() + ", but value is readonly!");
      return _value;
    }
    T result = Clampable() && _isClamped ? ClampValue(value) : value;
    if (CanBePref() && _isPref && !DefaultEquals(result, _value)) SavePref(result);
    return result;
  }
  virtual T SetValue(const BaseVariable<T>& other) { return SetValue(other.Value()); }
  virtual T ClampValue(const T& value) const { return value; }
  virtual void LoadPref() {}
  virtual void SavePref(const T& value) {}
  virtual void OnNewValueSet(const T& value) { _event.Invoke(value); }

  // The change event (kinds without one never call it).
  void AddListener(Callback<T> callback) {
    if (!HasChangeEvent()) {
      engine::Log::Warning("A change listener was added to " + name() + ", which has no change event");
      return;
    }
    _event.Add(std::move(callback));
  }
  void RemoveListener(const Callback<T>& callback) { _event.Remove(callback); }
  void RemoveAll() override {
    GameEventBase::RemoveAll();
    _event.Clear();
  }

  // Loading persisted state runs when the asset is enabled, before anyone reads it.
  void LoadStoredState() override;

 protected:
  BoundCallbacks<T> _event;
};

}  // namespace Orvn

#include "game/core/ItemDataFields.h"

template <typename T>
void Orvn::BaseVariable<T>::LoadStoredState() {
  if (!CanBePref() || !_isPref) return;
  ItemDataFields::Current().Init();
  LoadPref();
}
