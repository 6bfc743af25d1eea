#include <gtest/gtest.h>

#include "engine/input/Keyboard.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

// What a frame reads of keys fed between frames: a tap shorter than a frame still counts
// (pressed and held for that frame), a held key's repeats press once, focus loss lets go.
TEST(Keyboard, FramesSeeWhatWasFedBeforeThem) {
  Runtime runtime;
  Keyboard keys;
  struct Seen {
    bool down, pressed;
  };
  auto frame = [&] {
    runtime.Step(0.02f);
    return Seen{keys.IsDown(Key::Right), keys.WasPressed(Key::Right)};
  };
  keys.Press(Key::Right);
  keys.Release(Key::Right);
  Seen tap = frame();
  EXPECT_TRUE(tap.down && tap.pressed);
  Seen after = frame();
  EXPECT_FALSE(after.down || after.pressed);

  keys.Press(Key::Right);
  EXPECT_TRUE(frame().pressed);
  keys.Press(Key::Right);  // the key repeating while held
  Seen held = frame();
  EXPECT_TRUE(held.down);
  EXPECT_FALSE(held.pressed);
  EXPECT_FALSE(keys.WasPressed(Key::Left));

  keys.ReleaseAll();
  EXPECT_FALSE(frame().down);
}
