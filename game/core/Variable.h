#pragma once
// A kind of shared variable, made from its value type and what it adds: how it
// persists (a trait, see VariablePersistence.h), whether it clamps, and whether
// it has a change event. Each kind is one line, e.g.
//
//   using IntVariable = Variable<int, StorePersistence<int>, Clamping::Yes>;
//
// and is registered with the asset registry under its name (SharedStateKinds).
//
// Its asset data (every field optional):
//   value, defaultValue           the value now / loaded when nothing is stored
//                                 (value defaults to defaultValue)
//   readOnly, raiseWarning        refuse writes / warn when refusing (true)
//   isClamped, minClampedValue, maxClampedValue   clampable kinds only
//   isPref, prefKey               persist under this key (kinds that can persist)
//   useGDE, prefVarKey            persist as field prefVarKey of item prefKey in the item data tables
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/assets/FieldReader.h"
#include "game/core/BaseVariable.h"
#include "game/core/VariablePersistence.h"

namespace Orvn {

enum class Clamping { No, Yes };
enum class ChangeEvent { No, Yes };

template <typename T>
concept ContentValue = requires(const engine::FieldReader& r, const std::string& f, const nlohmann::json& j, T& out) {
  engine::FieldCodec<T>::Read(r, f, j, out);
};

template <typename T, typename Persistence = NoPersistence<T>, Clamping kClamping = Clamping::No,
          ChangeEvent kChangeEvent = ChangeEvent::Yes>
class Variable : public BaseVariable<T> {
 public:
  bool CanBePref() const override { return Persistence::kCanBePref; }
  bool Clampable() const override { return kClamping == Clamping::Yes; }
  bool HasChangeEvent() const override { return kChangeEvent == ChangeEvent::Yes; }

  T ClampValue(const T& value) const override {
    if constexpr (kClamping == Clamping::Yes) {
      if (value < this->_minClampedValue) return this->_minClampedValue;
      if (value > this->_maxClampedValue) return this->_maxClampedValue;
    }
    return value;
  }
  void LoadPref() override {
    if constexpr (Persistence::kCanBePref) {
      T loaded = Persistence::Load(*this);
      std::string why = OutOfDomain(loaded);
      if (why.empty()) {
        this->_value = loaded;
        return;
      }
      // A stored value the game cannot use (NaN gems, level -5) is a damaged save: the
      // default is used and the file is kept as it was.
      RejectStoredValue(this->name(), this->_prefKey, this->_useGDE, why);
      this->_value = this->_defaultValue;
    }
  }
  // Why a loaded value is outside what this variable can hold, or empty when it is not.
  std::string OutOfDomain(const T& value) const {
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(value)) return fmt::format("{} is not a finite number", value);
    }
    if constexpr (kClamping == Clamping::Yes && std::is_arithmetic_v<T>) {
      if (this->_isClamped && (value < this->_minClampedValue || value > this->_maxClampedValue))
        return fmt::format("{} is outside {} to {}", value, this->_minClampedValue, this->_maxClampedValue);
    }
    return {};
  }
  void SavePref(const T& value) override {
    if constexpr (Persistence::kCanBePref) Persistence::Save(*this, value);
  }
  void OnNewValueSet(const T& value) override {
    if constexpr (kChangeEvent == ChangeEvent::Yes) this->_event.Invoke(value);
  }

  void Read(engine::FieldReader& r) override {
    if constexpr (ContentValue<T>) {
      r.Optional("defaultValue", this->_defaultValue);
      if (!r.Optional("value", this->_value)) this->_value = this->_defaultValue;
      if constexpr (kClamping == Clamping::Yes) {
        r.Optional("minClampedValue", this->_minClampedValue);
        r.Optional("maxClampedValue", this->_maxClampedValue);
      }
    }
    r.Optional("readOnly", this->_readOnly);
    r.Optional("raiseWarning", this->_raiseWarning);
    r.Optional("isClamped", this->_isClamped);
    r.Optional("isPref", this->_isPref);
    r.Optional("useGDE", this->_useGDE);
    r.Optional("prefKey", this->_prefKey);
    r.Optional("prefVarKey", this->_prefVarKey);

    std::string kind = r.Lookup() ? r.Lookup()->KindName(typeid(*this)) : engine::ShortTypeName(typeid(*this));
    if (this->_isClamped && kClamping == Clamping::No) r.Fail("isClamped", "false (a " + kind + " cannot clamp)");
    if constexpr (kClamping == Clamping::Yes) {
      if (this->_isClamped && this->_maxClampedValue < this->_minClampedValue)
        r.Fail("maxClampedValue", "a bound not below minClampedValue");
    }
    if (this->_isPref && !Persistence::kCanBePref) r.Fail("isPref", "false (a " + kind + " cannot persist)");
    if (this->_useGDE && !Persistence::kItemTables) r.Fail("useGDE", "false (a " + kind + " does not persist in the item data tables)");
    if (this->_isPref && this->_prefKey.empty()) {
      r.Fail("prefKey", this->_useGDE ? "the item key in the item data tables (the variable persists)"
                                      : "a preference key (the variable persists)");
    }
    if (this->_isPref && this->_useGDE && this->_prefVarKey.empty()) {
      r.Fail("prefVarKey", "the field key in the item data tables (useGDE is set)");
    }
  }
};

}  // namespace Orvn
