/*
 * Keeps components in one vector per class, each component storing its own position, so that
 * adding and removing need no search, and rebuilds scene order through Key when answers are
 * sorted.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::Add(Component& c, uint32_t classId) {
  if (classId >= byClass_.size()) byClass_.resize(classId + 1);
  std::vector<Component*>& members = byClass_[classId];
  c.classId_ = classId;
  c.classSlot_ = static_cast<int32_t>(members.size());
  members.push_back(&c);
}

void ComponentRegistry::Remove(Component& c) {
  if (c.classSlot_ < 0) return;
  // Order within a class does not matter (answers are sorted): the last member fills the gap.
  std::vector<Component*>& members = byClass_[c.classId_];
  Component* last = members.back();
  members[static_cast<size_t>(c.classSlot_)] = last;
  last->classSlot_ = c.classSlot_;
  members.pop_back();
  // Set last: when c is itself the last member, the line that renumbers last would otherwise need
  // a slot already lost.
  c.classSlot_ = -1;
}

uint32_t ComponentRegistry::NextQuery() {
  static uint32_t next = 0;
  return next++;
}

// Walks the object's list, so the cost grows with its component count.
ComponentRegistry::SortKey ComponentRegistry::Key(const Component& c) {
  const GameObject& o = c.gameObject();
  const auto& list = o.components_;
  size_t at = 0;
  while (at < list.size() && list[at].get() != &c) ++at;
  return {o.sceneIndex_, at};
}

}  // namespace engine
