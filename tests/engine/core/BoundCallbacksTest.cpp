/*
 * Checks a callback list mostly while it is being changed: callbacks that remove themselves or
 * others, add new ones, invoke the list again or destroy it. Add returns a token that Remove takes
 * later, and Invoke runs the callbacks in the order they were added. Most tests log calls or bump
 * counters captured by reference, then compare them after Invoke returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/BoundCallbacks.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

TEST(BoundCallbacks, HelloWorld) {
  // A launch pad tells whoever is bound that it fired; the owner checks the list is set first.
  BoundCallbacks<> onTriggered;
  EXPECT_FALSE(onTriggered);
  std::vector<std::string> heard;
  CallbackToken sound = onTriggered.Add([&] { heard.push_back("sound"); });
  onTriggered.Add([&] { heard.push_back("haptic"); });
  ASSERT_TRUE(onTriggered);
  onTriggered.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"sound", "haptic"}));

  EXPECT_TRUE(onTriggered.Remove(sound));
  // A token works once; removing it again reports false and changes nothing.
  EXPECT_FALSE(onTriggered.Remove(sound));
  heard.clear();
  onTriggered.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"haptic"}));
}

TEST(BoundCallbacks, PassesArguments) {
  BoundCallbacks<int, const std::string&> list;
  int sum = 0;
  std::string last;
  list.Add([&](int n, const std::string& s) {
    sum += n;
    last = s;
  });
  list.Invoke(3, "three");
  list.Invoke(4, "four");
  EXPECT_EQ(sum, 7);
  EXPECT_EQ(last, "four");
}

TEST(BoundCallbacks, ChangesDuringAnInvocation) {
  BoundCallbacks<> list;
  std::vector<std::string> calls;
  // Declared before the callbacks, which capture them by reference, and assigned before Invoke
  // reads them.
  CallbackToken self, later;
  self = list.Add([&] {
    calls.push_back("self");
    list.Remove(self);  // removes itself while running
  });
  list.Add([&] {
    calls.push_back("remover");
    list.Remove(later);  // removes one that has not run yet
    list.Add([&] { calls.push_back("added"); });
  });
  later = list.Add([&] { calls.push_back("later"); });

  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover"}));
  calls.clear();
  list.Invoke();  // the added callback runs from the next invocation
  EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
  // The first run drops "self" and "later" and adds one callback. The second adds another, leaving
  // the remover and two added ones.
  EXPECT_EQ(list.Count(), 3u);
}

TEST(BoundCallbacks, NestedInvocationRunsEachCallbackOnce) {
  BoundCallbacks<> list;
  int outer = 0, inner = 0;
  list.Add([&] {
    // The condition stops endless recursion. The inner run makes outer 2 and inner 1, then the
    // outer run goes on and makes inner 2.
    if (++outer == 1) list.Invoke();
  });
  list.Add([&] { ++inner; });
  list.Invoke();
  EXPECT_EQ(outer, 2);
  EXPECT_EQ(inner, 2);
}

TEST(BoundCallbacks, AnOwnerDestroyedByItsCallbackEndsTheInvocation) {
  auto owner = std::make_unique<BoundCallbacks<>>();
  int after = 0;
  // Destroys the list, and this callback with it, while Invoke is still on the stack. Invoke must
  // not touch the list after the call returns.
  owner->Add([&] { owner.reset(); });
  owner->Add([&] { ++after; });
  owner->Invoke();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(after, 0);
}

TEST(BoundCallbacks, CallbacksBoundToADestroyedTargetAreDropped) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& door = scene.CreateObject("Door");
  BoundCallbacks<GameObject&> onEnter;
  int doorCalls = 0, freeCalls = 0;
  // Passing the door ties the callback's life to that object; the next one has no target and
  // stays.
  onEnter.Add(door, [&](GameObject&) { ++doorCalls; });
  onEnter.Add([&](GameObject&) { ++freeCalls; });
  GameObject& hero = scene.CreateObject("Hero");
  onEnter.Invoke(hero);
  scene.DestroyImmediate(door);
  EXPECT_EQ(onEnter.Count(), 1u);
  onEnter.Invoke(hero);
  EXPECT_EQ(doorCalls, 1);
  EXPECT_EQ(freeCalls, 2);
}

TEST(BoundCallbacks, CopiesAreIndependent) {
  BoundCallbacks<> a;
  int n = 0;
  a.Add([&] { ++n; });
  BoundCallbacks<> b = a;
  b.Add([&] { n += 10; });
  a.Invoke();
  EXPECT_EQ(n, 1);
  b.Invoke();
  // The copy took over the first callback, so invoking b adds 1 and 10 to the 1 already there.
  EXPECT_EQ(n, 12);
  a.Clear();
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  // The token returned for an empty callback tests as false.
  EXPECT_FALSE(a.Add(nullptr)) << "an empty callback is not bound";
}
