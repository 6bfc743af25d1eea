#pragma once
// Task parameters as content binds them: a constant, a graph variable, or a
// named data asset (a shared variable read and written through the asset, or an
// asset object itself). Reading costs one branch and one load or call.
#include <string>

#include "engine/flow/AssetKinds.h"
#include "engine/flow/Blackboard.h"
#include "engine/flow/ValueTraits.h"

namespace engine::flow {

template <typename T>
class GraphParameter {
 public:
  GraphParameter() = default;
  GraphParameter(T constant) : constant_(std::move(constant)) {}

  T Get() const {
    if (variable_) return variable_->value;
    if (kind_) return kind_->read(asset_);
    return constant_;
  }
  void Set(const T& value) {
    if (variable_) variable_->value = value;
    else if (kind_) kind_->write(asset_, value);
    else constant_ = value;
  }
  T operator*() const { return Get(); }

  // Bound to nothing from content: reads the default (or the constant it was created with).
  bool IsConstant() const { return !variable_ && !kind_; }
  bool IsVariable() const { return variable_ != nullptr; }
  bool IsAsset() const { return kind_ != nullptr || !assetName_.empty(); }
  // The text a label shows: the variable "$Name", the asset's name, or the constant.
  std::string ToString() const {
    if (variable_) return "$" + variable_->Name();
    if (!assetName_.empty()) return assetName_;
    if constexpr (std::is_pointer_v<T>) return constant_ ? "asset" : "NULL";
    else return ValueTraits<T>::ToString(constant_);
  }

  void BindConstant(T value, std::string assetName = {}) {
    Unbind();
    constant_ = std::move(value);
    assetName_ = std::move(assetName);
  }
  void BindVariable(Variable<T>& variable) {
    Unbind();
    variable_ = &variable;
  }
  void BindAsset(void* asset, const VariableKind<T>& kind, std::string assetName) {
    Unbind();
    asset_ = asset;
    kind_ = &kind;
    assetName_ = std::move(assetName);
  }

 private:
  void Unbind() {
    variable_ = nullptr;
    kind_ = nullptr;
    asset_ = nullptr;
    assetName_.clear();
  }
  T constant_{};
  Variable<T>* variable_ = nullptr;
  void* asset_ = nullptr;
  const VariableKind<T>* kind_ = nullptr;
  std::string assetName_;
};

// A parameter holding any shared variable (or graph variable), for "nothing" checks.
class AnyVariableParameter {
 public:
  bool IsBound() const { return variable_ || kind_; }
  // True when the variable holds nothing; an unbound parameter counts as nothing.
  bool IsNull() const {
    if (variable_) return variable_->IsNull();
    if (kind_) return kind_->isNull(asset_);
    return true;
  }
  // False when the variable cannot hold nothing (numbers, flags, texts).
  bool SetNull() {
    if (variable_) {
      if (!variable_->CanBeNull()) return false;
      variable_->SetNull();
      return true;
    }
    if (kind_ && kind_->setNull) {
      kind_->setNull(asset_);
      return true;
    }
    return false;
  }
  std::string ToString() const {
    if (variable_) return "$" + variable_->Name();
    return kind_ ? name_ : "NULL";
  }

  void BindVariable(BlackboardVariable& v) {
    variable_ = &v;
    kind_ = nullptr;
  }
  void BindAsset(void* asset, const UntypedVariableKind& kind, std::string name) {
    variable_ = nullptr;
    asset_ = asset;
    kind_ = &kind;
    name_ = std::move(name);
  }

 private:
  BlackboardVariable* variable_ = nullptr;
  void* asset_ = nullptr;
  const UntypedVariableKind* kind_ = nullptr;
  std::string name_;
};

// A parameter holding an event channel asset.
class EventParameter {
 public:
  bool IsBound() const { return kind_ != nullptr; }
  void Raise() const {
    if (kind_) kind_->raise(asset_);
  }
  // Listens while the returned subscription lives; an unbound parameter hears nothing.
  Subscription Listen(std::function<void()> callback) const {
    return kind_ ? kind_->listen(asset_, std::move(callback)) : Subscription();
  }
  const std::string& Name() const { return name_; }
  std::string ToString() const { return kind_ ? name_ : "NULL"; }

  void BindAsset(void* asset, const EventKind& kind, std::string name) {
    asset_ = asset;
    kind_ = &kind;
    name_ = std::move(name);
  }

 private:
  void* asset_ = nullptr;
  const EventKind* kind_ = nullptr;
  std::string name_;
};

}  // namespace engine::flow
