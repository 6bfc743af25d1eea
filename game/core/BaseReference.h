#pragma once
// A component's field that holds either a constant or a shared variable.
//
// It reads the constant when _useConstant is set or no variable is assigned,
// else the variable. Writing goes to the variable (with all its write steps)
// unless in constant mode or without one; then it stores the constant and turns
// constant mode on. Listeners always go to the variable's channel when a
// variable is assigned - even in constant mode - and nowhere when none is.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Object.h"
#include "game/core/BaseVariable.h"

namespace Orvn {

template <typename T>
class BaseReference {
 public:
  bool _useConstant = true;
  T _constantValue{};
  engine::Ref<BaseVariable<T>> _variable;

  BaseReference() = default;
  BaseReference(T constant) : _constantValue(std::move(constant)) {}
  BaseReference(BaseVariable<T>& variable) : _useConstant(false), _variable(&variable) {}

  T Value() const {
    BaseVariable<T>* v = _variable.Get();
    return _useConstant || !v ? _constantValue : v->Value();
  }
  void Value(const T& value) {
    if (BaseVariable<T>* v = _variable.Get(); v && !_useConstant) {
      v->Value(value);
      return;
    }
    _constantValue = value;
    _useConstant = true;
  }
  bool IsValueDefined() const { return _useConstant || _variable; }

  void AddListener(Callback<> callback) const {
    if (BaseVariable<T>* v = _variable.Get()) v->AddListener(std::move(callback));
  }
  void RemoveListener(const Callback<>& callback) const {
    if (BaseVariable<T>* v = _variable.Get()) v->RemoveListener(callback);
  }
  void AddListener(IGameEventListener* listener) const {
    if (BaseVariable<T>* v = _variable.Get()) v->AddListener(listener);
  }
  void RemoveListener(IGameEventListener* listener) const {
    if (BaseVariable<T>* v = _variable.Get()) v->RemoveListener(listener);
  }
};

}  // namespace Orvn

// In content: a bare value is a constant; {"variable": "Name"} refers to a shared
// variable; {"constant": v} is a constant of any type (also of objects).
template <typename T>
struct engine::FieldCodec<Orvn::BaseReference<T>> {
  static void Read(const FieldReader& r, const std::string& field, const nlohmann::json& j, Orvn::BaseReference<T>& out) {
    if (j.is_object()) {
      FieldReader child = r.Child(j, field);
      if (child.Has("variable")) {
        Ref<Orvn::BaseVariable<T>> variable;
        child.Required("variable", variable);
        out._variable = variable;
        out._useConstant = !variable;
      } else {
        child.Required("constant", out._constantValue);
        out._useConstant = true;
      }
      child.Finish();
      return;
    }
    FieldCodec<T>::Read(r, field, j, out._constantValue);
    out._useConstant = true;
  }
};
