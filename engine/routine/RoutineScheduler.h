#pragma once
// Resumes the routines of one scene in the order they were started.
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class Component;

// Identifies a started routine so its owner can stop it.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine to its first wait; keeps it when it is not done.
  RoutineHandle Start(Routine routine, Component* owner);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  // Resumes every routine whose wait is over. Called once per frame.
  void Tick();
  size_t Count() const;

  // Used by awaiting routines: runs a child started from inside a routine to its first
  // wait. Returns false when the child finished at once (the parent then goes on).
  bool AdoptChild(std::coroutine_handle<Routine::promise_type> child,
                  std::coroutine_handle<Routine::promise_type> parent);

 private:
  struct Entry {
    uint64_t id;
    std::coroutine_handle<Routine::promise_type> handle;
    std::coroutine_handle<Routine::promise_type> parent;  // set for children
    Ref<Component> owner;
    bool hasOwner;
    bool stopped = false;
  };
  Entry* Find(std::coroutine_handle<Routine::promise_type> h);
  void StopEntry(size_t index);
  bool Ready(Entry& e) const;
  // Returns true when the routine finished.
  bool ResumeEntry(size_t index);
  void Compact();

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int running_ = 0;
  bool anyStopped_ = false;  // some entry is stopped and waits for Compact to remove it
};

// The scheduler of the scene being stepped; children awaited in a routine go there.
RoutineScheduler* CurrentScheduler();
void SetCurrentScheduler(RoutineScheduler* s);

}  // namespace engine
