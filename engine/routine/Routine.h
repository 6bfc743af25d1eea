#pragma once
// Timed routines: C++20 coroutines that wait across frames.
//
//   Routine Blink() {
//     co_await WaitSeconds(0.5f);   // scaled game time
//     co_await WaitFrames(2);
//     co_await WaitUntil([&] { return ready; });
//     co_await NextFrame();
//     co_await Other();             // runs Other to its end first
//   }
//   component.StartRoutine(Blink());
//
// A started routine runs at once up to its first wait; the scheduler of the
// owner's scene resumes it after the frame's updates when its wait is over.
// Routines stop when their owner is disabled or destroyed.
//
// Lambdas given to WaitUntil/WaitWhile inside a co_await should capture only plain
// pointers, references or values without destructors: g++ 12 can destroy the
// temporaries of a co_await twice when the wait is already over at once.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : uint8_t { None, NextFrame, Seconds, SecondsRealtime, Frames, Until, Child };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0.0;         // Seconds / SecondsRealtime: clock value to reach
  int64_t frame = 0;          // Frames: frame count to reach; NextFrame: frame it was asked in
  std::function<bool()> condition;  // Until
  std::coroutine_handle<> child;    // Child: the awaited routine
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from another routine runs it as a child.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<promise_type> awaiting);
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits, usable with co_await inside a Routine.
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
  void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
// Scaled game time, as the game clock counts it.
WaitAwaiter WaitSeconds(float seconds);
// Unscaled time, unaffected by the time scale.
WaitAwaiter WaitSecondsRealtime(float seconds);
WaitAwaiter WaitFrames(int frames);
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

}  // namespace engine
