#pragma once
// Identity for everything the scene owns, and safe references to it.
//
// Every Object takes a slot in one process-wide registry when constructed and
// gives it back (bumping the slot's generation) when destroyed. A Ref<T> holds
// the pointer together with the slot and generation it was taken from, so a
// reference to a destroyed object reads as none instead of dangling.
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: no object
  bool operator==(const ObjectId&) const = default;
};

class Object;

namespace detail {
// The registry's slots, as IsAlive reads them: every Ref dereference asks, so the
// check is inline. Zero until the first object exists (constant-initialised, so
// objects made while statics initialise see an empty registry, not garbage).
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
extern const ObjectSlot* objectSlots;
extern uint32_t objectSlotCount;
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  // True from the frame Destroy was asked for until the object is gone.
  bool IsDestroying() const { return destroying_; }

  static bool IsAlive(ObjectId id) {
    return id.index < detail::objectSlotCount && detail::objectSlots[id.index].generation == id.generation &&
           detail::objectSlots[id.index].object != nullptr;
  }
  static size_t AliveCount();

 protected:
  friend class Scene;
  friend class GameObject;
  bool destroying_ = false;

 private:
  ObjectId id_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), id_(p ? static_cast<const Object*>(p)->Id() : ObjectId{}) {}
  Ref(T& p) : Ref(&p) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.Get()), id_(other.Get() ? other.Id() : ObjectId{}) {}

  T* Get() const { return id_.generation != 0 && Object::IsAlive(id_) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id_; }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* ptr_ = nullptr;
  ObjectId id_;
};

}  // namespace engine
