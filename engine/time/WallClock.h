#pragma once
// The calendar clock every daily rule reads (daily rewards, offers, the tournament, the
// event, ad pacing). One per process:
// - by default it is the system's clock, optionally shifted by what was moved;
// - StartAt(t) pins it to an instant that then advances only with the game's frames
//   (Runtime::Step feeds it), so a headless run gives the same dates every time;
// - Set and Advance move it in either mode; moving it backwards is legal.
// Instants are microseconds since 1970-01-01 00:00:00 UTC.
#include <cstdint>

namespace engine {

class WallClock {
 public:
  static int64_t NowUnixMicros();
  static int64_t SystemUnixMicros();

  // From now on the clock shows `unixMicros` and advances with game time only.
  static void StartAt(int64_t unixMicros);
  // Back to the system's clock, unshifted.
  static void UseSystem();
  static bool FollowsGameTime();

  // The clock shows `unixMicros` now (in either mode).
  static void Set(int64_t unixMicros);
  static void Advance(int64_t micros);

  // Called by the loop with every frame's unscaled seconds; moves only a pinned clock.
  static void OnFrame(double unscaledSeconds);
};

}  // namespace engine
