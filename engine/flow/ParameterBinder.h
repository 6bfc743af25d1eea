#pragma once
// Binds the typed parameters a task declares to the "params" object of its node
// in content. Every mistake (a parameter the task does not have, a value of the
// wrong type, an unknown variable or asset, an output bound to a constant)
// throws one FlowGraphError naming the graph, the node and the parameter.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "engine/flow/FlowGraphError.h"
#include "engine/flow/GraphParameter.h"
#include "engine/flow/IAssetResolver.h"

namespace engine::flow {

class ParameterBinder {
 public:
  ParameterBinder(const nlohmann::json* params, Blackboard& blackboard, IAssetResolver* resolver,
                  std::string graph, std::string node)
      : params_(params), blackboard_(blackboard), resolver_(resolver),
        graph_(std::move(graph)), node_(std::move(node)) {}

  // An input: a constant, a graph variable, or an asset.
  template <typename T>
  void operator()(std::string_view name, GraphParameter<T>& p) { Bind(name, p, false); }
  // A parameter the task writes: a graph variable or a shared-variable asset.
  template <typename T>
  void Out(std::string_view name, GraphParameter<T>& p) { Bind(name, p, true); }
  // A plain setting of the task: a constant only.
  template <typename T>
  void Field(std::string_view name, T& value) {
    const nlohmann::json* j = Take(name);
    if (j && !ValueTraits<T>::FromJson(*j, value))
      Fail(Quote(name) + " expects a " + ValueTraits<T>::Name);
  }
  // An enumeration given by its number or by one of `names` (in value order).
  template <typename E>
  void Enum(std::string_view name, E& value, std::initializer_list<const char*> names) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    int index = 0;
    for (const char* n : names) {
      if ((j->is_string() && j->get<std::string>() == n) ||
          (j->is_number_integer() && j->get<int64_t>() == index)) {
        value = static_cast<E>(index);
        return;
      }
      ++index;
    }
    std::string expected;
    index = 0;
    for (const char* n : names) {
      expected += (index ? ", " : "") + std::to_string(index) + " " + n;
      ++index;
    }
    Fail(Quote(name) + " expects one of " + expected);
  }
  void operator()(std::string_view name, AnyVariableParameter& p);
  void operator()(std::string_view name, EventParameter& p);

  [[noreturn]] void Fail(const std::string& problem) const { throw FlowGraphError(graph_, node_, problem); }
  // Rejects parameters in content that no task declared.
  void CheckAllUsed() const;

  Blackboard& blackboard() const { return blackboard_; }
  IAssetResolver* resolver() const { return resolver_; }

 private:
  static std::string Quote(std::string_view name) { return "parameter '" + std::string(name) + "'"; }
  const nlohmann::json* Take(std::string_view name);
  // {"var": n}, {"asset": n} or {"value": v}: which one, and its argument; null for a plain value.
  const nlohmann::json* Reference(std::string_view name, const nlohmann::json& j, std::string& form) const;
  std::string VariableName(std::string_view name, const nlohmann::json& arg) const;

  template <typename T>
  void Bind(std::string_view name, GraphParameter<T>& p, bool output) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    std::string form;
    const nlohmann::json* arg = Reference(name, *j, form);
    if (form == "var") {
      std::string var = VariableName(name, *arg);
      auto* any = blackboard_.Find(var);
      if (!any) Fail(Quote(name) + ": unknown variable '" + var + "'");
      auto* v = dynamic_cast<Variable<T>*>(any);
      if (!v) Fail(Quote(name) + ": variable '" + var + "' holds " + any->TypeName() + ", expected " + TypeName<T>());
      p.BindVariable(*v);
      return;
    }
    if (form == "asset") {
      std::string asset = VariableName(name, *arg);
      std::string tried;
      if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
        for (auto& kind : AssetKinds::ObjectKindsOf(typeid(std::remove_pointer_t<T>))) {
          if (!output)
            if (void* a = ResolveAsset(resolver_, asset, kind)) {
              p.BindConstant(static_cast<T>(a), asset);
              return;
            }
          tried += (tried.empty() ? "" : " or ") + kind;
        }
      }
      for (auto& kind : AssetKinds::VariableKinds<T>()) {
        if (void* a = ResolveAsset(resolver_, asset, kind->kind)) {
          p.BindAsset(a, *kind, asset);
          return;
        }
        tried += (tried.empty() ? "" : " or ") + kind->kind;
      }
      if (tried.empty()) Fail(Quote(name) + ": no kind of asset holds a " + TypeName<T>());
      Fail(Quote(name) + ": unknown asset '" + asset + "' (expected a " + tried + ")");
    }
    if (output) Fail(Quote(name) + " is written by the task: bind it to a variable or an asset, not a constant");
    T value{};
    if (!ValueTraits<T>::FromJson(*arg, value)) Fail(Quote(name) + " expects a " + TypeName<T>());
    p.BindConstant(std::move(value));
  }

  template <typename T>
  static std::string TypeName() {
    if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
      auto kinds = AssetKinds::ObjectKindsOf(typeid(std::remove_pointer_t<T>));
      return kinds.empty() ? std::string("asset") : kinds.front();
    } else {
      return ValueTraits<T>::Name;
    }
  }

  const nlohmann::json* params_;
  Blackboard& blackboard_;
  IAssetResolver* resolver_;
  std::string graph_, node_;
  std::set<std::string, std::less<>> used_;
};

}  // namespace engine::flow
