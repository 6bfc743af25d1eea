/*
 * Hands out the slots by which Refs tell live objects from destroyed ones. Construction reuses a
 * freed slot or appends one; destruction empties it and raises its generation.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace engine {

namespace detail {
const ObjectSlot* objectSlots = nullptr;
uint32_t objectSlotCount = 0;
}  // namespace detail

namespace {

using Slot = detail::ObjectSlot;

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> free;
  size_t alive = 0;
};

// Never freed: objects that outlive static destruction still find their slots.
Registry& Reg() {
  static Registry* r = new Registry;
  return *r;
}

}  // namespace

Object::Object() {
  auto& r = Reg();
  uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back(Slot{});
    // Growing may move the vector's storage, so the pointer that IsAlive reads inline is published
    // again.
    detail::objectSlots = r.slots.data();
    detail::objectSlotCount = static_cast<uint32_t>(r.slots.size());
  }
  r.slots[index].object = this;
  id_ = {index, r.slots[index].generation};
  ++r.alive;
}

Object::~Object() {
  auto& r = Reg();
  Slot& s = r.slots[id_.index];
  s.object = nullptr;
  // A Ref taken at generation 1 stops matching once this makes it 2. Wrapping skips 0, which means
  // no object.
  if (++s.generation == 0) s.generation = 1;
  r.free.push_back(id_.index);
  --r.alive;
}

size_t Object::AliveCount() { return Reg().alive; }

}  // namespace engine
