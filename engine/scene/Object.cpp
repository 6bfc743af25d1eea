#include "engine/scene/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> free;
  size_t alive = 0;
};

Registry& Reg() {
  static Registry r;
  return r;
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
  }
  r.slots[index].object = this;
  id_ = {index, r.slots[index].generation};
  ++r.alive;
}

Object::~Object() {
  auto& r = Reg();
  Slot& s = r.slots[id_.index];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  r.free.push_back(id_.index);
  --r.alive;
}

bool Object::IsAlive(ObjectId id) {
  auto& r = Reg();
  return id.index < r.slots.size() && r.slots[id.index].generation == id.generation &&
         r.slots[id.index].object != nullptr;
}

size_t Object::AliveCount() { return Reg().alive; }

}  // namespace engine
