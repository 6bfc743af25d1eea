/*
 * Keeps process-wide lists of asset kinds, filled by the Register calls and scanned linearly. Each
 * list is a function-local static, built on first use, so registering during static initialisation
 * elsewhere works.
 */
#include "engine/flow/AssetKinds.h"

namespace engine::flow {

namespace {
std::deque<UntypedVariableKind>& Untyped() {
  static std::deque<UntypedVariableKind> list;
  return list;
}
std::deque<EventKind>& Events() {
  static std::deque<EventKind> list;
  return list;
}
std::vector<ObjectKind>& Objects() {
  static std::vector<ObjectKind> list;
  return list;
}
}  // namespace

void AssetKinds::RegisterUntyped(UntypedVariableKind kind) {
  // The first registration of a kind name wins; a later one is dropped without error.
  for (auto& k : Untyped())
    if (k.kind == kind.kind) return;
  Untyped().push_back(std::move(kind));
}
const std::deque<UntypedVariableKind>& AssetKinds::UntypedKinds() { return Untyped(); }

void AssetKinds::RegisterEvent(EventKind kind) {
  for (auto& k : Events())
    if (k.kind == kind.kind) return;
  Events().push_back(std::move(kind));
}
const std::deque<EventKind>& AssetKinds::EventKinds() { return Events(); }

void AssetKinds::RegisterObjectType(std::string kind, std::type_index type) {
  // Both fields must match to count as a duplicate, so one class can carry several kind names.
  for (auto& k : Objects())
    if (k.kind == kind && k.type == type) return;
  Objects().push_back(ObjectKind{std::move(kind), type});
}

std::vector<std::string> AssetKinds::ObjectKindsOf(std::type_index type) {
  std::vector<std::string> out;
  for (auto& k : Objects())
    if (k.type == type) out.push_back(k.kind);
  return out;
}

}  // namespace engine::flow
