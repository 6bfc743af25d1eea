#pragma once
// The keys the game answers to, fed by front/ (a desk keyboard), scripts or tests and
// read by the game once per frame, like the touch screen: everything fed between two
// Runtime steps is seen by the next frame, and every read within a frame agrees. A key
// pressed and released before a frame read it still counts as pressed in that frame.
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

enum class Key { Left, Right, Confirm, Back };

class Keyboard {
 public:
  Keyboard() = default;
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // Feeding. Pressing a key that is down (a held key's repeats) changes nothing.
  void Press(Key key);
  void Release(Key key);
  // Lets go of every key (the window lost focus).
  void ReleaseAll();

  // Reading: held in this frame, or went down in this frame.
  bool IsDown(Key key);
  bool WasPressed(Key key);

  void Reset();

  static Keyboard& Current();
  // Replaces the current device; nullptr restores the default. Not owned.
  static void SetCurrent(Keyboard* device);

 private:
  static constexpr size_t kKeys = 4;
  struct Event {
    Key key;
    bool down;
  };
  void Sync();

  std::vector<Event> pending_;
  std::array<bool, kKeys> down_{};     // as the events so far leave it
  std::array<bool, kKeys> held_{};     // this frame
  std::array<bool, kKeys> pressed_{};  // this frame
  int64_t frame_ = -1;
};

}  // namespace engine
