/*
 * Exercises coroutine routines started on a component: when each kind of wait resumes, how
 * routines nest, and how they end by stopping, by their component going away or by an exception.
 * Waiter supplies the routines and logs each step with its frame number, so a test compares plain
 * strings such as "frames@2". Starting a routine runs it at once to its first wait; after that it
 * advances only as the runtime steps frames. Tests that loop over cases build a fresh Runtime for
 * each, so frame counts begin at 0 again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Logs the frame on which each step of a routine ran.
class Waiter : public Component {
 public:
  std::vector<std::string> log;
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }

  Routine Seconds(float s) {
    co_await WaitSeconds(s);
    Note("seconds");
  }
  Routine Realtime(float s) {
    co_await WaitSecondsRealtime(s);
    Note("realtime");
  }
  Routine Frames(int n) {
    Note("begin");
    co_await WaitFrames(n);
    Note("frames");
  }
  Routine Until(const bool* flag) {
    // The flag is read through the pointer at each check, so the caller's bool must outlive the
    // routine.
    co_await WaitUntil([flag] { return *flag; });
    Note("until");
  }
  Routine Child() {
    Note("child begins");
    co_await WaitFrames(2);
    Note("child ends");
  }
  Routine Parent() {
    Note("parent begins");
    co_await Child();
    Note("parent goes on");
    // Instant never suspends, so the parent carries on within the same frame.
    co_await Instant();
    Note("parent ends");
  }
  Routine Instant() {
    Note("instant");
    co_return;
  }
  Routine Forever(int* ticks) {
    for (;;) {
      // Waiting comes before counting, so starting the routine adds no tick and each later frame
      // adds one.
      co_await NextFrame();
      ++*ticks;
    }
  }
  // Holds `guard` until its frame is destroyed.
  Routine Holding(std::shared_ptr<int> guard) {
    // A coroutine's by-value parameters live in its frame, so the guard is released exactly when
    // that frame is destroyed.
    for (;;) co_await NextFrame();
  }
  // Stops `other` from inside its own step, while the scheduler is resuming routines.
  Routine Stopper(const RoutineHandle* other) {
    co_await NextFrame();
    // The handle is read through the pointer only now, a frame after the start, so it must still
    // be alive then.
    scene().routines().Stop(*other);
  }
};

struct RoutineTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& object = scene.CreateObject("O");
  Waiter& w = object.AddComponent<Waiter>();
};

}  // namespace

TEST_F(RoutineTest, HelloWorld) {
  // A routine runs at once up to its first wait, then resumes after the frame's updates.
  w.StartRoutine(w.Frames(2));
  EXPECT_EQ(w.log, (std::vector<std::string>{"begin@0"}));
  runtime.Run(3, 0.02f);
  EXPECT_EQ(w.log, (std::vector<std::string>{"begin@0", "frames@2"}));
}

TEST_F(RoutineTest, WaitSecondsFollowsTheTimeScale) {
  struct Case {
    float scale;
    int frame;  // 0.1 s frames for a 1 s wait
  } cases[] = {{1.0f, 10}, {0.5f, 20}, {2.0f, 5}};
  // A 1 s wait takes 1 / (0.1 * scale) frames: 20 at half speed and 5 at double speed. The
  // realtime wait ignores the scale and always takes 10.
  for (const Case& c : cases) {
    Runtime rt;
    Scene& s = rt.CreateScene("S");
    Waiter& waiter = s.CreateObject("O").AddComponent<Waiter>();
    rt.clock().timeScale = c.scale;
    waiter.StartRoutine(waiter.Seconds(1.0f));
    waiter.StartRoutine(waiter.Realtime(1.0f));
    // 25 frames cover the longest wait, the 20 frames at half speed.
    rt.Run(25, 0.1f);
    ASSERT_FALSE(waiter.log.empty());
    // Counting exact entries proves both that the wait ended on the right frame and that it
    // resumed only once.
    EXPECT_EQ(std::count(waiter.log.begin(), waiter.log.end(), "seconds@" + std::to_string(c.frame)), 1)
        << "scale " << c.scale << ": " << testing::PrintToString(waiter.log);
    EXPECT_EQ(std::count(waiter.log.begin(), waiter.log.end(), "realtime@10"), 1) << "scale " << c.scale;
  }
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameTheConditionHolds) {
  bool open = false;
  w.StartRoutine(w.Until(&open));
  runtime.Run(3, 0.02f);
  EXPECT_TRUE(w.log.empty());
  open = true;
  runtime.Step(0.02f);
  // Three frames passed with the flag down, so the fourth is the first to see it raised.
  EXPECT_EQ(w.log, (std::vector<std::string>{"until@4"}));
  bool already = true;
  w.log.clear();
  w.StartRoutine(w.Until(&already));  // a condition that holds at once does not wait
  EXPECT_EQ(w.log, (std::vector<std::string>{"until@4"}));
}

TEST_F(RoutineTest, ChildRoutinesRunToTheirEndBeforeTheParentGoesOn) {
  w.StartRoutine(w.Parent());
  runtime.Run(3, 0.02f);
  // The child's two-frame wait is the only one here, so everything after it happens within frame
  // 2, the already finished Instant included.
  EXPECT_EQ(w.log, (std::vector<std::string>{"parent begins@0", "child begins@0", "child ends@2", "parent goes on@2",
                                             "instant@2", "parent ends@2"}));
}

TEST(Routine, StopsWithItsComponent) {
  enum class Stop { Disabled, Inactive, Destroyed, Stopped };
  for (Stop how : {Stop::Disabled, Stop::Inactive, Stop::Destroyed, Stop::Stopped}) {
    SCOPED_TRACE(static_cast<int>(how));
    Runtime rt;
    Scene& s = rt.CreateScene("S");
    GameObject& o = s.CreateObject("O");
    Waiter& waiter = o.AddComponent<Waiter>();
    int ticks = 0;
    RoutineHandle h = waiter.StartRoutine(waiter.Forever(&ticks));
    rt.Run(2, 0.02f);
    EXPECT_EQ(ticks, 2);
    switch (how) {
      case Stop::Disabled: waiter.SetEnabled(false); break;
      case Stop::Inactive: o.SetActive(false); break;
      case Stop::Destroyed: s.Destroy(o); break;
      case Stop::Stopped: waiter.StopAllRoutines(); break;
    }
    // More frames show that the count stays put; a routine left running would add three ticks.
    rt.Run(3, 0.02f);
    // Destroy waits for the end of the frame, so the routine still runs in that frame.
    EXPECT_EQ(ticks, how == Stop::Destroyed ? 3 : 2);
    EXPECT_FALSE(s.routines().IsRunning(h));
    // A count of zero shows that the scheduler kept no entry behind, not just that the handle
    // reads as stopped.
    EXPECT_EQ(s.routines().Count(), 0u);
  }
}

TEST_F(RoutineTest, AStoppedRoutinesFrameIsFreedByTheEndOfTheFrameItStoppedIn) {
  // Stopped inside a resume (its frame cannot go then), by a component going away, or directly.
  enum class Stop { FromARoutine, ByItsComponent, Directly };
  for (Stop how : {Stop::FromARoutine, Stop::ByItsComponent, Stop::Directly}) {
    SCOPED_TRACE(static_cast<int>(how));
    Runtime rt;
    Scene& s = rt.CreateScene("S");
    Waiter& holder = s.CreateObject("Holder").AddComponent<Waiter>();
    Waiter& other = s.CreateObject("Other").AddComponent<Waiter>();
    auto guard = std::make_shared<int>(0);
    // The weak pointer watches without owning. The move below hands the only strong reference to
    // the routine, so the pointer expires when the coroutine frame goes.
    std::weak_ptr<int> held = guard;
    RoutineHandle h = holder.StartRoutine(holder.Holding(std::move(guard)));
    rt.Run(2, 0.02f);
    ASSERT_FALSE(held.expired());
    switch (how) {
      // The stopper waits one frame first, so its Stop lands inside the single frame run below.
      case Stop::FromARoutine: other.StartRoutine(other.Stopper(&h)); break;
      case Stop::ByItsComponent: holder.SetEnabled(false); break;
      case Stop::Directly: s.routines().Stop(h); break;
    }
    rt.Run(1, 0.02f);
    EXPECT_TRUE(held.expired());
    EXPECT_FALSE(s.routines().IsRunning(h));
  }
}

TEST_F(RoutineTest, ARoutineCannotStartOnADisabledComponent) {
  w.SetEnabled(false);
  LogCapture log;
  EXPECT_FALSE(w.StartRoutine(w.Frames(1)));
  // An empty log shows that the body never began, since Frames notes "begin" before its first
  // wait.
  EXPECT_TRUE(w.log.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Waiter] - A timed routine could not start"));
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  struct Thrower : Component {
    Routine Boom() {
      // Waiting first makes the throw happen while the runtime resumes the routine, not inside
      // StartRoutine.
      co_await NextFrame();
      throw std::runtime_error("gem count went negative");
    }
  };
  Thrower& t = object.AddComponent<Thrower>();
  int ticks = 0;
  w.StartRoutine(w.Forever(&ticks));
  t.StartRoutine(t.Boom());
  LogCapture log;
  runtime.Run(3, 0.02f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "gem count went negative"));
  // Forever sits on the same object and still ticks in all three frames, so the error reached no
  // other routine.
  EXPECT_EQ(ticks, 3);
}
