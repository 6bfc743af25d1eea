#pragma once
// The variables of a graph (its blackboard): named, typed values that its tasks
// read and write. A nested graph shares the blackboard of the graph it runs in.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/flow/AssetKinds.h"
#include "engine/flow/ValueTraits.h"

namespace engine::flow {

class IAssetResolver;

class BlackboardVariable {
 public:
  BlackboardVariable(std::string name, std::type_index type, std::string typeName)
      : name_(std::move(name)), type_(type), typeName_(std::move(typeName)) {}
  virtual ~BlackboardVariable() = default;
  BlackboardVariable(const BlackboardVariable&) = delete;
  BlackboardVariable& operator=(const BlackboardVariable&) = delete;

  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  const std::string& TypeName() const { return typeName_; }
  // Only variables holding an asset can hold nothing.
  virtual bool CanBeNull() const = 0;
  virtual bool IsNull() const = 0;
  virtual void SetNull() = 0;
  virtual std::string ValueText() const = 0;

 private:
  std::string name_;
  std::type_index type_;
  std::string typeName_;
};

template <typename T>
class Variable final : public BlackboardVariable {
 public:
  Variable(std::string name, std::string typeName, T initial)
      : BlackboardVariable(std::move(name), typeid(T), std::move(typeName)), value(std::move(initial)) {}

  bool CanBeNull() const override { return std::is_pointer_v<T>; }
  bool IsNull() const override {
    if constexpr (std::is_pointer_v<T>) return value == nullptr;
    return false;
  }
  void SetNull() override {
    if constexpr (std::is_pointer_v<T>) {
      value = nullptr;
      assetName.clear();
    }
  }
  std::string ValueText() const override {
    if constexpr (std::is_pointer_v<T>) return value ? assetName : "NULL";
    return ValueTraits<T>::ToString(value);
  }

  T value;
  std::string assetName;  // the asset it was set to from content, for labels
};

class Blackboard {
 public:
  Blackboard() = default;
  Blackboard(const Blackboard&) = delete;
  Blackboard& operator=(const Blackboard&) = delete;

  // Adds a variable, or returns the existing one of that name and type.
  // A name already used with another type is a programming error (throws).
  template <typename T>
  Variable<T>& Add(const std::string& name, T initial = T{}) {
    if (auto* existing = Find(name)) {
      if (auto* v = dynamic_cast<Variable<T>*>(existing)) return *v;
      throw std::logic_error("blackboard variable '" + name + "' already holds " + existing->TypeName());
    }
    auto v = std::make_unique<Variable<T>>(name, TypeNameOf<T>(), std::move(initial));
    Variable<T>& ref = *v;
    Insert(std::move(v));
    return ref;
  }
  void Insert(std::unique_ptr<BlackboardVariable> variable);

  BlackboardVariable* Find(std::string_view name) const;
  template <typename T>
  Variable<T>* Find(std::string_view name) const {
    return dynamic_cast<Variable<T>*>(Find(name));
  }
  template <typename T>
  T Get(std::string_view name, T fallback = T{}) const {
    auto* v = Find<T>(name);
    return v ? v->value : fallback;
  }
  template <typename T>
  void Set(const std::string& name, T value) {
    Add<T>(name).value = std::move(value);
  }
  const std::vector<std::unique_ptr<BlackboardVariable>>& Variables() const { return variables_; }

 private:
  template <typename T>
  static std::string TypeNameOf() {
    if constexpr (std::is_pointer_v<T>) {
      auto kinds = AssetKinds::ObjectKindsOf(typeid(std::remove_pointer_t<T>));
      return kinds.empty() ? std::string("asset") : kinds.front();
    } else {
      return ValueTraits<T>::Name;
    }
  }
  // Found by a string_view without building a string from it.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::vector<std::unique_ptr<BlackboardVariable>> variables_;
  std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index_;
};

// Which variable types content may declare, by the type name it writes.
class BlackboardTypes {
 public:
  // Builds the variable from its declaration {"type": ..., "value": ...} or
  // {"type": ..., "asset": ...}; returns an explanation on failure.
  using Factory = std::function<std::unique_ptr<BlackboardVariable>(
      const std::string& name, const nlohmann::json& declaration, IAssetResolver* resolver, std::string& error)>;

  static void Register(std::string typeName, Factory factory);
  static const Factory* Find(std::string_view typeName);
  static std::vector<std::string> Names();

  template <typename T>
  static void RegisterValue() {
    Register(ValueTraits<T>::Name, [](const std::string& name, const nlohmann::json& d, IAssetResolver*,
                                      std::string& error) -> std::unique_ptr<BlackboardVariable> {
      T value{};
      if (auto it = d.find("value"); it != d.end() && !ValueTraits<T>::FromJson(*it, value)) {
        error = std::string("\"value\" must be a ") + ValueTraits<T>::Name;
        return nullptr;
      }
      return std::make_unique<Variable<T>>(name, ValueTraits<T>::Name, std::move(value));
    });
  }
};

// Teaches graphs an asset class: parameters of type T* bind to assets of `kind`,
// and content may declare graph variables of type `kind` holding one.
template <typename T>
void RegisterAssetClass(const std::string& kind);

void* ResolveAsset(IAssetResolver* resolver, std::string_view name, std::string_view kind);

template <typename T>
void RegisterAssetClass(const std::string& kind) {
  AssetKinds::RegisterObject<T>(kind);
  BlackboardTypes::Register(kind, [kind](const std::string& name, const nlohmann::json& d, IAssetResolver* r,
                                         std::string& error) -> std::unique_ptr<BlackboardVariable> {
    auto v = std::make_unique<Variable<T*>>(name, kind, nullptr);
    if (auto it = d.find("asset"); it != d.end() && !it->is_null()) {
      if (!it->is_string()) {
        error = "\"asset\" must be the name of a " + kind;
        return nullptr;
      }
      void* a = ResolveAsset(r, it->get<std::string>(), kind);
      if (!a) {
        error = "unknown asset '" + it->get<std::string>() + "' of kind " + kind;
        return nullptr;
      }
      v->value = static_cast<T*>(a);
      v->assetName = it->get<std::string>();
    }
    return v;
  });
}

}  // namespace engine::flow
