/*
 * Owns routine frames in one vector kept in start order. Start and AdoptChild append an entry and
 * run it to its first wait, Tick resumes those whose wait is over, and a child that finishes later
 * resumes its parent straight from ResumeEntry. Stopping only marks an entry; Compact destroys
 * marked frames once no resume is on the stack. Indexes therefore stay valid across a resume,
 * while references into the vector may not.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
RoutineScheduler* g_current = nullptr;
}

RoutineScheduler* CurrentScheduler() { return g_current; }
void SetCurrentScheduler(RoutineScheduler* s) { g_current = s; }

RoutineScheduler::~RoutineScheduler() {
  // Each entry owns one frame. An awaited Routine was emptied by Release, so destroying a parent
  // does not destroy its child a second time.
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  auto h = routine.Release();
  if (!h) return {};
  uint64_t id = nextId_++;
  entries_.push_back(Entry{id, h, {}, Ref<Component>(owner), owner != nullptr});
  bool finished = ResumeEntry(entries_.size() - 1);
  Compact();
  // A routine that finished at once gives the empty handle; ids start at 1, so Stop on that handle
  // matches nothing.
  return finished ? RoutineHandle{} : RoutineHandle{id};
}

bool RoutineScheduler::AdoptChild(std::coroutine_handle<Routine::promise_type> child,
                                  std::coroutine_handle<Routine::promise_type> parent) {
  Entry* p = Find(parent);
  // Copied before push_back, which may move the entries and leave p dangling. Sharing the owner
  // lets StopAll and the owner check in Tick reach the child too.
  Ref<Component> owner = p ? p->owner : Ref<Component>();
  bool hasOwner = p && p->hasOwner;
  entries_.push_back(Entry{nextId_++, child, parent, owner, hasOwner});
  size_t index = entries_.size() - 1;
  // Resume without the parent link: a child done at once must not resume its parent here.
  entries_[index].parent = {};
  bool finished = ResumeEntry(index);
  // Linked only now that the child is waiting; from here on its end resumes the parent.
  if (!finished) entries_[index].parent = parent;
  return !finished;
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::coroutine_handle<Routine::promise_type> h) {
  for (auto& e : entries_)
    if (e.handle == h && !e.stopped) return &e;
  return nullptr;
}

void RoutineScheduler::StopEntry(size_t index) {
  if (entries_[index].stopped) return;
  // Marked before the recursion below, which then takes in the whole chain of awaited children.
  // Entries without a parent hold a null handle and never match h.
  entries_[index].stopped = true;
  anyStopped_ = true;
  auto h = entries_[index].handle;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].parent == h) StopEntry(i);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id == handle.id) StopEntry(i);
  Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].hasOwner && entries_[i].owner.Id() == owner->Id()) StopEntry(i);
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  // A stopped entry can linger while a routine is running, so finding the id is not enough.
  for (auto& e : entries_)
    if (e.id == handle.id) return !e.stopped;
  return false;
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.stopped; }));
}

bool RoutineScheduler::Ready(Entry& e) const {
  if (e.stopped) return false;
  const WaitState& w = e.handle.promise().wait;
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::NextFrame: return Time::frameCount() > w.frame;
    case WaitKind::Seconds: return Time::timeAsDouble() >= w.until;
    case WaitKind::SecondsRealtime: return Time::unscaledTimeAsDouble() >= w.until;
    case WaitKind::Frames: return Time::frameCount() >= w.frame;
    case WaitKind::Until: return !w.condition || w.condition();
    case WaitKind::Child: return false;  // the child resumes its parent when it ends
  }
  return false;
}

bool RoutineScheduler::ResumeEntry(size_t index) {
  auto h = entries_[index].handle;
  h.promise().wait = WaitState{};
  RoutineScheduler* previous = g_current;
  // Children awaited during the resume are adopted by this scheduler. The previous one is put back
  // afterwards because resumes can nest, as when a routine starts another.
  g_current = this;
  ++running_;
  h.resume();
  --running_;
  g_current = previous;
  // entries_ may have grown during the resume: index again.
  Entry& e = entries_[index];
  // The promise caught the exception, so it surfaces here and is logged rather than thrown at the
  // caller of Tick or Start.
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& ex) {
      Log::Error(fmt::format("A timed routine stopped with an error: {}", ex.what()));
    } catch (...) {
      Log::Error("A timed routine stopped with an unknown error");
    }
    StopEntry(index);
    return true;
  }
  if (!h.done()) return false;
  // Copied out because resuming the parent may grow entries_ and invalidate e.
  auto parent = e.parent;
  e.stopped = true;
  anyStopped_ = true;
  if (parent) {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].handle == parent && !entries_[i].stopped) {
        // The parent goes on in the same call, without waiting for the next Tick; if it finishes
        // too, its own parent follows by recursion.
        ResumeEntry(i);
        break;
      }
  }
  return true;
}

void RoutineScheduler::Tick() {
  // The count is taken once: with 3 entries, a fourth started during the loop has already run to
  // its first wait and is next looked at in the following Tick.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    // hasOwner tells a routine whose owner is gone from one started without an owner, which keeps
    // running.
    if (entries_[i].hasOwner && !entries_[i].owner && !entries_[i].stopped) {
      StopEntry(i);
      continue;
    }
    if (Ready(entries_[i])) ResumeEntry(i);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (running_ > 0) return;  // never destroy a frame that is on the stack
  // Every deactivated component asks: most of the time there is nothing to remove.
  if (!anyStopped_) return;
  anyStopped_ = false;
  // remove_if keeps the remaining entries in order, which preserves resumption in start order, and
  // tests each entry once, so no frame is destroyed twice.
  auto it = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
    if (!e.stopped) return false;
    e.handle.destroy();
    return true;
  });
  entries_.erase(it, entries_.end());
}

}  // namespace engine
