#pragma once
// The components of one scene listed by their class, so that finding the components of a
// type walks the classes (one cast each) and the components of the classes that match,
// instead of casting every component of the scene.
//
// Answers come in the order a walk of the scene's objects would give them: by object in
// creation order, then by the object's own order of components.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class ComponentRegistry {
 public:
  ComponentRegistry() = default;
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  // classId: ComponentClassOf of the component's own class.
  void Add(Component& c, uint32_t classId);
  void Remove(Component& c);

  // The components of type T (not being destroyed) on objects active in the hierarchy, or on all.
  template <typename T>
  std::vector<T*> FindAll(bool includeInactive) const {
    std::vector<Found<T>> found;
    Collect<T>(includeInactive, [&](T* t, Component& c) { found.push_back({Key(c), t}); });
    std::sort(found.begin(), found.end(), [](const Found<T>& a, const Found<T>& b) { return a.key < b.key; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (const Found<T>& f : found) out.push_back(f.component);
    return out;
  }
  template <typename T>
  T* FindFirst(bool includeInactive) const {
    Found<T> best{{SIZE_MAX, SIZE_MAX}, nullptr};
    Collect<T>(includeInactive, [&](T* t, Component& c) {
      if (auto key = Key(c); key < best.key) best = {key, t};
    });
    return best.component;
  }

 private:
  using SortKey = std::pair<size_t, size_t>;  // (object's place in the scene, component's place on it)
  template <typename T>
  struct Found {
    SortKey key;
    T* component;
  };
  static SortKey Key(const Component& c);
  // A number for each type asked for (a class or an interface), handed out on first use.
  template <typename T>
  static uint32_t QueryOf() {
    static const uint32_t id = NextQuery();
    return id;
  }
  static uint32_t NextQuery();

  template <typename T, typename F>
  void Collect(bool includeInactive, F&& take) const {
    const uint32_t query = QueryOf<T>();
    for (uint32_t k = 0; k < byClass_.size(); ++k) {
      const std::vector<Component*>& members = byClass_[k];
      if (members.empty() || !IsA<T>(query, k, *members.front())) continue;
      for (Component* c : members)
        if (!c->IsDestroying() && (includeInactive || c->gameObject().activeInHierarchy()))
          take(dynamic_cast<T*>(c), *c);
    }
  }
  // Whether the components of class k are T's. Every member has the same class, so one
  // cast of one member answers for good (members leave before they start to be destroyed).
  template <typename T>
  bool IsA(uint32_t query, uint32_t k, Component& member) const {
    if (query >= isA_.size()) isA_.resize(query + 1);
    std::vector<int8_t>& row = isA_[query];
    if (k >= row.size()) row.resize(byClass_.size(), kUnknown);
    if (row[k] == kUnknown) row[k] = dynamic_cast<T*>(&member) != nullptr;
    return row[k] != 0;
  }

  static constexpr int8_t kUnknown = -1;
  std::vector<std::vector<Component*>> byClass_;
  mutable std::vector<std::vector<int8_t>> isA_;  // [type asked for][class]: 1, 0 or kUnknown
};

}  // namespace engine
