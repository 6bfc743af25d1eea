/*
 * Stores blackboard variables in declaration order with a name index beside them, and keeps a
 * process-wide table of factories by type name. Lookups in that table first make sure the built-in
 * types are registered.
 */
#include "engine/flow/Blackboard.h"

#include <map>

#include "engine/flow/IAssetResolver.h"

namespace engine::flow {

void Blackboard::Insert(std::unique_ptr<BlackboardVariable> variable) {
  const std::string& name = variable->Name();
  if (Find(name)) throw std::logic_error("blackboard variable '" + name + "' declared twice");
  // The size before the push is the new variable's position: the third one gets index 2.
  index_.emplace(name, variables_.size());
  variables_.push_back(std::move(variable));
}

BlackboardVariable* Blackboard::Find(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : variables_[it->second].get();
}

namespace {
std::map<std::string, BlackboardTypes::Factory, std::less<>>& Factories() {
  static std::map<std::string, BlackboardTypes::Factory, std::less<>> factories;
  return factories;
}
void EnsureBuiltins() {
  // The static's initialiser runs once, on the first Find or Names; Register alone does not
  // trigger it.
  static bool done = [] {
    BlackboardTypes::RegisterValue<bool>();
    BlackboardTypes::RegisterValue<int>();
    BlackboardTypes::RegisterValue<float>();
    BlackboardTypes::RegisterValue<std::string>();
    BlackboardTypes::RegisterValue<std::vector<int>>();
    BlackboardTypes::RegisterValue<Vector3>();
    return true;
  }();
  (void)done;
}
}  // namespace

void BlackboardTypes::Register(std::string typeName, Factory factory) {
  Factories()[std::move(typeName)] = std::move(factory);
}

const BlackboardTypes::Factory* BlackboardTypes::Find(std::string_view typeName) {
  EnsureBuiltins();
  auto it = Factories().find(typeName);
  // Map nodes do not move, so the pointer stays valid when more types are registered.
  return it == Factories().end() ? nullptr : &it->second;
}

std::vector<std::string> BlackboardTypes::Names() {
  EnsureBuiltins();
  std::vector<std::string> out;
  for (auto& [k, v] : Factories()) out.push_back(k);
  return out;
}

void* ResolveAsset(IAssetResolver* resolver, std::string_view name, std::string_view kind) {
  return resolver ? resolver->FindAsset(name, kind) : nullptr;
}

}  // namespace engine::flow
