#pragma once
// A handle to a running tween, as Tweens and TweenManager hand them out.
//
//   Tween t = Tweens::Scale(button.transform(), 1.0f, 0.2f).SetEase(Ease::OutBack).SetDelay(0.5f);
//   t.OnComplete([&] { ... });
//   t.Kill();        // stops where it is, no completion
//
// Handles are cheap to copy. Once the tween is over (completed or killed) every handle to it
// reads as inactive and its setters do nothing, so a component may keep one without care.
#include <cstdint>
#include <functional>

#include "engine/scene/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

class TweenManager;
struct TweenRecord;

enum class LoopType : uint8_t {
  Restart,  // each loop runs from start to end again
  Yoyo,     // every other loop runs backwards
};

class Tween {
 public:
  Tween() = default;

  // Not yet completed or killed (a tween waiting out its delay is active).
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // Seconds of one loop; for a speed-based tween known once it has started.
  float Duration() const;
  // Seconds into the current loop.
  float Elapsed() const;
  int CompletedLoops() const;

  // Settings; each returns the handle so calls chain. Delay, loops, speed and the time mode
  // only take effect before the tween has started.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops: how many times it plays; -1 repeats until killed.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The duration given at creation is a speed (units per second) instead; the duration
  // becomes distance / speed once the start value is known.
  Tween& SetSpeedBased(bool speedBased = true);
  // Runs on unscaled time, so it keeps going while the game is paused.
  Tween& SetUnscaledTime(bool unscaled = true);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Dies (without completing) once `target` is destroyed; Tweens::Kill(target) finds it.
  Tween& SetLink(const Object& target);

  // Callbacks: the first step after the delay; every step; the end of the last loop;
  // whenever the tween dies (completed or killed).
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Stops the tween. With complete, it first jumps to its end value and completes.
  void Kill(bool complete = false);
  // Jumps to the end value, completes and dies.
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  friend bool operator==(const Tween& a, const Tween& b) {
    return a.manager_.Id() == b.manager_.Id() && a.index_ == b.index_ && a.generation_ == b.generation_;
  }

 private:
  friend class TweenManager;
  Tween(TweenManager& manager, uint32_t index, uint32_t generation);
  TweenRecord* Resolve() const;

  Ref<TweenManager> manager_;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
