/*
 * Resolves the parameters of one task node against its JSON object, the graph's blackboard and the
 * asset resolver. A binding first goes through Take, which notes the name as declared, then
 * through Reference, which splits the value into a form and its argument. An absent parameter
 * leaves its target untouched, and a mistake leaves through Fail as an exception. CheckAllUsed
 * compares the content with the noted names, so it has to run after the task has declared
 * everything.
 */
#include "engine/flow/ParameterBinder.h"

namespace engine::flow {

const nlohmann::json* ParameterBinder::Take(std::string_view name) {
  // Noted even when content omits the parameter, because CheckAllUsed lists these names in its
  // message.
  used_.emplace(name);
  if (!params_ || !params_->is_object()) return nullptr;
  auto it = params_->find(name);
  return it == params_->end() ? nullptr : &*it;
}

const nlohmann::json* ParameterBinder::Reference(std::string_view name, const nlohmann::json& j,
                                                 std::string& form) const {
  form.clear();
  if (!j.is_object()) return &j;
  // A constant that is itself an object must therefore be wrapped: {"value": {"x": 1}} gives {"x":
  // 1} with an empty form, just like a plain value.
  if (j.size() != 1) Fail(Quote(name) + " must be a value or one of {\"var\": ...}, {\"asset\": ...}, {\"value\": ...}");
  auto it = j.begin();
  if (it.key() == "value") return &*it;
  if (it.key() != "var" && it.key() != "asset")
    Fail(Quote(name) + ": unknown binding \"" + it.key() + "\" (expected \"var\", \"asset\" or \"value\")");
  form = it.key();
  return &*it;
}

std::string ParameterBinder::VariableName(std::string_view name, const nlohmann::json& arg) const {
  if (!arg.is_string() || arg.get<std::string>().empty()) Fail(Quote(name) + " expects a name");
  return arg.get<std::string>();
}

void ParameterBinder::operator()(std::string_view name, AnyVariableParameter& p) {
  const nlohmann::json* j = Take(name);
  if (!j || j->is_null()) return;
  std::string form;
  const nlohmann::json* arg = Reference(name, *j, form);
  if (form == "var") {
    std::string var = VariableName(name, *arg);
    auto* v = blackboard_.Find(var);
    if (!v) Fail(Quote(name) + ": unknown variable '" + var + "'");
    p.BindVariable(*v);
    return;
  }
  if (form != "asset") Fail(Quote(name) + " expects a variable or an asset");
  std::string asset = VariableName(name, *arg);
  // The name is tried as one kind after another; the first that resolves decides how the variable
  // is accessed.
  for (auto& kind : AssetKinds::UntypedKinds())
    if (void* a = ResolveAsset(resolver_, asset, kind.kind)) {
      p.BindAsset(a, kind, asset);
      return;
    }
  Fail(Quote(name) + ": unknown asset '" + asset + "' (expected a shared variable)");
}

void ParameterBinder::operator()(std::string_view name, EventParameter& p) {
  const nlohmann::json* j = Take(name);
  if (!j || j->is_null()) return;
  std::string form;
  const nlohmann::json* arg = Reference(name, *j, form);
  // A bare string also names a channel: "Won" binds like {"asset": "Won"}.
  if (form != "asset" && !(form.empty() && arg->is_string()))
    Fail(Quote(name) + " expects an event channel: {\"asset\": name}");
  std::string asset = VariableName(name, *arg);
  for (auto& kind : AssetKinds::EventKinds())
    if (void* a = ResolveAsset(resolver_, asset, kind.kind)) {
      p.BindAsset(a, kind, asset);
      return;
    }
  Fail(Quote(name) + ": unknown asset '" + asset + "' (expected an event channel)");
}

void ParameterBinder::CheckAllUsed() const {
  if (!params_) return;
  // Take answers null for a non-object, so this mistake surfaces only here.
  if (!params_->is_object()) Fail("\"params\" must be an object");
  for (auto it = params_->begin(); it != params_->end(); ++it)
    if (!used_.count(it.key())) {
      std::string known;
      for (auto& u : used_) known += (known.empty() ? "" : ", ") + u;
      Fail("unknown parameter '" + it.key() + "'" + (known.empty() ? " (the task has none)" : " (it has " + known + ")"));
    }
}

}  // namespace engine::flow
