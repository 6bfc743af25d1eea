#pragma once
// The touch device: fed by front/ (the mouse as finger 0), by bots or by tests,
// read by the game once per frame.
//
// Feeding calls (Press, Move, Release, Cancel) queue events; the touches a
// frame reports are fixed at the first read of that frame (Time::frameCount
// changed) or at an explicit BeginFrame. So everything fed between two
// Runtime steps is seen by the next frame, and every read within one frame
// agrees. A finger pressed and released before a frame read it still reports
// Began in that frame and Ended in the next one.
#include <cstdint>
#include <vector>

#include "engine/core/RingBuffer.h"
#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};       // pixels, origin bottom-left
  Vector2 deltaPosition{0.0f};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;

  Vector2 previousPosition() const { return position - deltaPosition; }
};

class TouchScreen {
 public:
  TouchScreen() = default;
  TouchScreen(const TouchScreen&) = delete;
  TouchScreen& operator=(const TouchScreen&) = delete;

  // Feeding. Pressing a finger that is already down, or moving or releasing
  // one that is not, is ignored: a device can lose events at a focus change.
  void Press(int fingerId, const Vector2& position);
  void Move(int fingerId, const Vector2& position);
  void Release(int fingerId);
  void Cancel(int fingerId);
  // Releases every finger (the window lost focus).
  void CancelAll();

  // Reading: touches down this frame (including those that ended in it), in the order pressed.
  int touchCount();
  // The touch at `index` (0 = first); index must be below touchCount().
  const Touch& GetTouch(int index);
  const std::vector<Touch>& touches();

  // Fixes this frame's touches now from the events fed so far.
  void BeginFrame();
  // Forgets every touch and queued event.
  void Reset();

  // The device the game reads (a process-wide default unless replaced).
  static TouchScreen& Current();
  // Replaces the current device; nullptr restores the default. The device is not owned.
  static void SetCurrent(TouchScreen* device);

 private:
  enum class EventKind { Press, Move, Release, Cancel };
  struct Event {
    EventKind kind;
    int fingerId;
    Vector2 position;
  };
  void Sync();
  Touch* Find(int fingerId);
  bool WillBeDown(int fingerId) const;

  std::vector<Touch> touches_;
  RingBuffer<Event> pending_;  // a steady trickle of drags allocates nothing
  int64_t frame_ = -1;
};

}  // namespace engine
