/*
 * Answers the calendar time from one process-wide state that is either pinned or following the
 * system. Pinned, it returns a stored reading that OnFrame moves; otherwise it adds an offset to
 * the system clock. StartAt and UseSystem switch the mode, and both drop any earlier shift.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
struct State {
  bool pinned = false;
  int64_t pinnedMicros = 0;   // the pinned clock's reading
  double fraction = 0.0;      // frame time below a microsecond, carried so frames add up exactly
  int64_t systemOffset = 0;   // what Set/Advance moved the system clock by
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int64_t WallClock::SystemUnixMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int64_t WallClock::NowUnixMicros() {
  const State& s = S();
  return s.pinned ? s.pinnedMicros : SystemUnixMicros() + s.systemOffset;
}

void WallClock::StartAt(int64_t unixMicros) {
  State& s = S();
  s.pinned = true;
  s.pinnedMicros = unixMicros;
  s.fraction = 0.0;
  s.systemOffset = 0;
}

void WallClock::UseSystem() { S() = State{}; }

bool WallClock::FollowsGameTime() { return S().pinned; }

void WallClock::Set(int64_t unixMicros) {
  State& s = S();
  if (s.pinned) {
    s.pinnedMicros = unixMicros;
    s.fraction = 0.0;
  } else {
    // Kept as a difference, so the clock goes on running from the new instant.
    s.systemOffset = unixMicros - SystemUnixMicros();
  }
}

void WallClock::Advance(int64_t micros) {
  State& s = S();
  if (s.pinned) s.pinnedMicros += micros;
  else s.systemOffset += micros;
}

void WallClock::OnFrame(double unscaledSeconds) {
  State& s = S();
  if (!s.pinned || !(unscaledSeconds > 0.0)) return;
  // A 1/60 s frame is 16666.67 micros: it adds 16666 and carries 0.67, so the next one adds 16667.
  double micros = unscaledSeconds * 1e6 + s.fraction;
  double whole = std::floor(micros);
  s.fraction = micros - whole;
  s.pinnedMicros += static_cast<int64_t>(whole);
}

}  // namespace engine
