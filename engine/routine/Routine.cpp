/*
 * Turns each co_await into a WaitState stored in the awaiting routine's promise, where the
 * scheduler reads it to decide when to resume. Deadlines are fixed when the wait is created, as
 * absolute clock values or frame numbers. Awaiting another routine hands its frame to the current
 * scheduler instead.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

bool Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
  // Ownership leaves this Routine here, so its destructor no longer destroys the frame; the
  // scheduler or the branch below must.
  Handle child = Release();
  if (!child) return false;
  RoutineScheduler* s = CurrentScheduler();
  if (!s) {
    child.destroy();  // nothing can ever run it
    return false;
  }
  awaiting.promise().wait = WaitState{.kind = WaitKind::Child, .child = child};
  // The child runs at once; when it finishes before its first wait the parent goes straight on.
  if (s->AdoptChild(child, awaiting)) return true;
  // The parent was not suspended after all, so the Child wait must not stay behind.
  awaiting.promise().wait = WaitState{};
  return false;
}

bool WaitAwaiter::await_ready() const noexcept {
  switch (state.kind) {
    // A condition that already holds, or an empty one, continues without suspending; timed waits
    // suspend even for 0 seconds.
    case WaitKind::Until: return !state.condition || state.condition();
    case WaitKind::None: return true;
    default: return false;
  }
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
  h.promise().wait = state;
}

// Stores the current frame, and Ready asks for a later one, so a wait begun in Update is not over
// in the same frame's Tick.
WaitAwaiter NextFrame() { return {WaitState{.kind = WaitKind::NextFrame, .frame = Time::frameCount()}}; }

WaitAwaiter WaitSeconds(float seconds) {
  return {WaitState{.kind = WaitKind::Seconds, .until = Time::timeAsDouble() + seconds}};
}

WaitAwaiter WaitSecondsRealtime(float seconds) {
  return {WaitState{.kind = WaitKind::SecondsRealtime, .until = Time::unscaledTimeAsDouble() + seconds}};
}

WaitAwaiter WaitFrames(int frames) {
  if (frames <= 0) return {WaitState{.kind = WaitKind::None}};
  // WaitFrames(2) in frame 10 stores 12, the first frame in which it may resume.
  return {WaitState{.kind = WaitKind::Frames, .frame = Time::frameCount() + frames}};
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitState{.kind = WaitKind::Until, .condition = std::move(condition)}};
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace engine
