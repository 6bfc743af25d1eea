#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIEvent.h"

using engine::UIEvent;

// Listeners that change the list while it runs: one removed meanwhile is not called, one
// added meanwhile waits for the next raise, and the list is whole again afterwards.
TEST(UIEvent, ListenersChangedDuringARaiseTakeEffectForTheNextOne) {
  UIEvent<int> event;
  std::vector<std::string> heard;
  int second = 0, added = 0;
  event.Add([&](int v) {
    heard.push_back("first " + std::to_string(v));
    event.Remove(second);
    if (!added) added = event.Add([&](int w) { heard.push_back("added " + std::to_string(w)); });
  });
  second = event.Add([&](int v) { heard.push_back("second " + std::to_string(v)); });
  event.Add([&](int v) { heard.push_back("third " + std::to_string(v)); });

  event.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "third 1"}));
  EXPECT_EQ(event.size(), 3u);
  heard.clear();
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "third 2", "added 2"}));
}

// A listener may clear the whole event from inside a raise; nothing after it runs.
TEST(UIEvent, ClearedFromInsideARaiseCallsNoOneElse) {
  UIEvent<> event;
  int calls = 0;
  event.Add([&] {
    ++calls;
    event.Clear();
  });
  event.Add([&] { ++calls; });
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.empty());
  event.Invoke();
  EXPECT_EQ(calls, 1);
}
