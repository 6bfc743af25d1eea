/*
 * Queues key events as they are fed and applies them in Sync, which both read methods call first.
 * Sync works once per frame count, so the arrays stay fixed for the rest of that frame and later
 * events wait for the next one.
 */
#include "engine/input/Keyboard.h"

#include "engine/time/Time.h"

namespace engine {

namespace {
Keyboard* g_keyboard = nullptr;
size_t IndexOf(Key key) { return static_cast<size_t>(key); }
}  // namespace

Keyboard& Keyboard::Current() {
  static Keyboard fallback;
  return g_keyboard ? *g_keyboard : fallback;
}

void Keyboard::SetCurrent(Keyboard* device) { g_keyboard = device; }

void Keyboard::Press(Key key) { pending_.push_back({key, true}); }
void Keyboard::Release(Key key) { pending_.push_back({key, false}); }

void Keyboard::ReleaseAll() {
  // Queued behind earlier events, so a press fed just before still registers. A release of a key
  // that is up changes nothing.
  for (size_t k = 0; k < kKeys; ++k) pending_.push_back({static_cast<Key>(k), false});
}

void Keyboard::Sync() {
  if (frame_ == Time::frameCount()) return;
  frame_ = Time::frameCount();
  pressed_.fill(false);
  for (const Event& e : pending_) {
    bool& down = down_[IndexOf(e.key)];
    // Only a change from up to down counts. Press then release in one batch sets pressed_ and
    // leaves down_ false; a held key's repeat finds down already true and is skipped.
    if (e.down && !down) pressed_[IndexOf(e.key)] = true;
    down = e.down;
  }
  pending_.clear();
  // A tap within one frame is held for that frame, so a steering key moves something.
  for (size_t k = 0; k < kKeys; ++k) held_[k] = down_[k] || pressed_[k];
}

bool Keyboard::IsDown(Key key) {
  Sync();
  return held_[IndexOf(key)];
}

bool Keyboard::WasPressed(Key key) {
  Sync();
  return pressed_[IndexOf(key)];
}

void Keyboard::Reset() {
  pending_.clear();
  down_.fill(false);
  held_.fill(false);
  pressed_.fill(false);
  // No longer matches the frame last synced, so the next read applies events even within the same
  // frame.
  frame_ = -1;
}

}  // namespace engine
