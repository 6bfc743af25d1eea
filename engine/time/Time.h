#pragma once
// The game clock. One Clock is current at a time (the running Runtime's);
// Time reads it the way components expect to read "the time".
#include <cstdint>

namespace engine {

struct Clock {
  double time = 0.0;           // scaled seconds since start, this frame included
  double unscaledTime = 0.0;
  double fixedTime = 0.0;      // scaled seconds of physics steps done
  float deltaTime = 0.0f;      // scaled seconds of this frame
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a stalled frame counts at most this much
  int64_t frameCount = 0;
  bool inFixedStep = false;
  double accumulator = 0.0;    // scaled seconds not yet covered by a physics step
};

namespace detail {
// The current clock; read inline, as every component asks for the time every frame.
extern Clock* currentClock;
}  // namespace detail

class Time {
 public:
  // Inside a physics step this is the time of the step, as components expect.
  static float time() { return static_cast<float>(timeAsDouble()); }
  static double timeAsDouble() { return C().inFixedStep ? C().fixedTime : C().time; }
  static float unscaledTime() { return static_cast<float>(C().unscaledTime); }
  static double unscaledTimeAsDouble() { return C().unscaledTime; }
  static float fixedTime() { return static_cast<float>(C().fixedTime); }
  // Inside a physics step this is the physics step, as components expect.
  static float deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
  static float unscaledDeltaTime() { return C().unscaledDeltaTime; }
  static float fixedDeltaTime() { return C().fixedDeltaTime; }
  static float timeScale() { return C().timeScale; }
  static void SetTimeScale(float s) { C().timeScale = s < 0.0f ? 0.0f : s; }
  static int64_t frameCount() { return C().frameCount; }
  static bool inFixedTimeStep() { return C().inFixedStep; }

  // Drops the time not yet covered by a physics step, so the next steps fall on the same
  // frames whatever came before: a ride started here plays the same after any history.
  static void RestartPhysicsPhase() { C().accumulator = 0.0; }

  static Clock& C() { return *detail::currentClock; }
  static void SetCurrent(Clock* clock);  // nullptr restores the idle clock
};

}  // namespace engine
