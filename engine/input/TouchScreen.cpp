/*
 * Turns queued finger events into a per-frame list of touches. The feeding calls filter out events
 * that make no sense for the finger's state once the queue has run, and the first read of a frame
 * calls BeginFrame through Sync, which ages the old touches and then applies the queue in order.
 * An event that would hide a phase from the game stops the queue until the next frame, along with
 * everything behind it.
 */
#include "engine/input/TouchScreen.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {
TouchScreen* g_touchScreen = nullptr;
}

TouchScreen& TouchScreen::Current() {
  static TouchScreen fallback;
  return g_touchScreen ? *g_touchScreen : fallback;
}

void TouchScreen::SetCurrent(TouchScreen* device) { g_touchScreen = device; }

Touch* TouchScreen::Find(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// Whether the finger is down once every queued event has applied.
bool TouchScreen::WillBeDown(int fingerId) const {
  // Starts from the touches as the last frame left them, then replays the queue. For a finger
  // whose press is still queued, a Move is therefore accepted.
  bool down = false;
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) down = true;
  for (size_t i = 0; i < pending_.size(); ++i) {
    const Event& e = pending_[i];
    if (e.fingerId != fingerId) continue;
    if (e.kind == EventKind::Press) down = true;
    if (e.kind == EventKind::Release || e.kind == EventKind::Cancel) down = false;
  }
  return down;
}

void TouchScreen::Press(int fingerId, const Vector2& position) {
  if (WillBeDown(fingerId)) return;
  pending_.push_back({EventKind::Press, fingerId, position});
}

void TouchScreen::Move(int fingerId, const Vector2& position) {
  if (!WillBeDown(fingerId)) return;
  pending_.push_back({EventKind::Move, fingerId, position});
}

void TouchScreen::Release(int fingerId) {
  if (!WillBeDown(fingerId)) return;
  pending_.push_back({EventKind::Release, fingerId, {}});
}

void TouchScreen::Cancel(int fingerId) {
  if (!WillBeDown(fingerId)) return;
  pending_.push_back({EventKind::Cancel, fingerId, {}});
}

void TouchScreen::CancelAll() {
  // The ids are collected before any Cancel, since Cancel appends to pending_. A finger found both
  // as a touch and as a queued press is listed twice, but the second Cancel sees it as up and is
  // ignored.
  std::vector<int> ids;
  for (const Touch& t : touches_) ids.push_back(t.fingerId);
  for (size_t i = 0; i < pending_.size(); ++i)
    if (pending_[i].kind == EventKind::Press) ids.push_back(pending_[i].fingerId);
  for (int id : ids) Cancel(id);
}

// Sync runs this once per frame count, but a direct call always ages the touches again, even
// within the same frame.
void TouchScreen::BeginFrame() {
  frame_ = Time::frameCount();
  // Touches that ended last frame are gone; the rest hold still until an event moves them.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  // Must come before the queue runs, so that deltaPosition sums only this frame's moves and an
  // unmoved touch reads as Stationary.
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0.0f);
  }
  while (!pending_.empty()) {
    // Copied, and popped only at the end of the loop, so a break leaves the event at the front for
    // the next frame. Press, move from (10, 10) to (15, 10) and release in one batch gives Began
    // at (15, 10) with delta (5, 0), then Ended in the next frame, and the touch is gone in the
    // one after.
    Event e = pending_.front();
    Touch* t = Find(e.fingerId);
    if (e.kind == EventKind::Press) {
      // The same finger lifted and pressed again within a frame: the new press waits a frame.
      if (t) break;
      touches_.push_back({e.fingerId, e.position, Vector2(0.0f), TouchPhase::Began});
    } else if (t && e.kind == EventKind::Move) {
      if (e.position != t->position) {
        // Adds up, since several moves may fall in one frame: 10 to 12 to 15 gives 5. A move to
        // the same position changes nothing, and Began is kept over Moved so the game still sees
        // the press.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
    } else if (t) {
      // A touch must be seen as Began for one frame before it may end.
      if (t->phase == TouchPhase::Began) break;
      t->phase = e.kind == EventKind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
    }
    pending_.pop_front();
  }
}

void TouchScreen::Sync() {
  if (frame_ != Time::frameCount()) BeginFrame();
}

int TouchScreen::touchCount() {
  Sync();
  return static_cast<int>(touches_.size());
}

const Touch& TouchScreen::GetTouch(int index) {
  Sync();
  // at() throws std::out_of_range for a bad index; a negative one becomes huge in the cast and is
  // caught as well.
  return touches_.at(static_cast<size_t>(index));
}

const std::vector<Touch>& TouchScreen::touches() {
  Sync();
  return touches_;
}

void TouchScreen::Reset() {
  touches_.clear();
  pending_.clear();
  frame_ = -1;
}

}  // namespace engine
