/*
 * Steps a real Runtime by fixed frame times and checks what its tweens write, which callbacks they
 * raise and when they end. Creating a tween only registers it with the current runtime's manager;
 * values change when a later frame steps that manager, so the tests create, run frames, then look.
 * Handles outlive the tweens they name, and many tests turn on what a handle does once its tween
 * is done, killed or replaced. Most tests share a fixture with one float as the target, while the
 * last groups cover runtimes, colours and delayed calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// The runtime is declared first because the scene is created from it, and because tweens need a
// living runtime to step them.
struct TweenTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  float value = 0.0f;

  // Getter and setter capture the fixture, so the start is whatever `value` holds when the tween
  // reads it, not when this is called.
  Tween FloatTo(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  // A quarter second is exact in binary, so sums of the default frame carry no rounding and many
  // tests can compare floats with EXPECT_EQ.
  void Frames(int n, float seconds = 0.25f) { runtime.Run(n, seconds); }
};

}  // namespace

TEST_F(TweenTest, HelloWorld) {
  // A crate slides 8 units along x over one second, easing out (the default), and says when it is there.
  GameObject& crate = scene.CreateObject("Crate");
  bool arrived = false;
  Tween slide = Tweens::Move(crate.transform(), Vector3(8, 0, 0), 1.0f).OnComplete([&] { arrived = true; });
  EXPECT_TRUE(slide.IsActive());
  EXPECT_EQ(crate.transform().position().x, 0.0f);  // nothing moves before the next tween step

  Frames(1);  // a quarter of the way in time, OutQuad(0.25) = 0.4375 of the way in space
  EXPECT_FLOAT_EQ(crate.transform().position().x, 8.0f * 0.4375f);
  Frames(1);
  EXPECT_FLOAT_EQ(crate.transform().position().x, 6.0f);
  EXPECT_FALSE(arrived);

  Frames(2);
  EXPECT_FLOAT_EQ(crate.transform().position().x, 8.0f);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(slide.IsActive());  // done tweens read as inactive; their handles are harmless
  slide.Kill();
}

TEST_F(TweenTest, LinearValueReachesTheEndInTheStepItsTimeRunsOut) {
  int completed = 0, killed = 0, updates = 0;
  // The returned handle is dropped on purpose of the call chain: the tween runs on without anyone
  // holding it.
  FloatTo(10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { ++updates; })
      .OnComplete([&] { ++completed; })
      .OnKill([&] { ++killed; });
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    seen.push_back(value);
  }
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 10.0f}));
  // Five frames ran but only four updates are counted, because the tween ended in the fourth and
  // the fifth no longer steps it.
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, SixtyFramesOfASixtiethCompleteAOneSecondTween) {
  bool done = false;
  FloatTo(1.0f, 1.0f).OnComplete([&] { done = true; });
  // Adding 1/60 as a float sixty times need not give exactly 1, so this pins the end to frame
  // sixty: neither one early nor one late.
  Frames(59, 1.0f / 60.0f);
  EXPECT_FALSE(done);
  Frames(1, 1.0f / 60.0f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, SpeedBasedTweenLastsDistanceOverSpeed) {
  // A body's velocity braked to zero at 30 units per second, as the end-of-level slide does.
  Vector3 velocity(0, 0, 15);
  bool stopped = false;
  // With SetSpeedBased the last argument is a speed, not a time: a distance of 15 at 30 per second
  // gives the 0.5 s expected below.
  Tween brake = Tweens::To([&] { return velocity; }, [&](const Vector3& v) { velocity = v; }, Vector3(0.0f), 30.0f)
                    .SetSpeedBased()
                    .SetEase(Ease::InExpo)
                    .OnComplete([&] { stopped = true; });
  EXPECT_EQ(brake.Duration(), 0.0f);  // unknown until the start value is read
  Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(brake.Duration(), 0.5f);
  // After 0.1 s of 0.5 s the time fraction is 0.2, and the value runs from 15 down to 0, hence one
  // minus the curve.
  EXPECT_NEAR(velocity.z, 15.0f * (1.0f - Easing::Evaluate(Ease::InExpo, 0.2f)), 1e-4f);
  Frames(3, 0.1f);
  EXPECT_FALSE(stopped);
  Frames(1, 0.1f);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(velocity, Vector3(0.0f));
}

TEST_F(TweenTest, SpeedBasedWithNoSpeedCompletesAtOnceWithAWarning) {
  LogCapture log;
  bool done = false;
  FloatTo(5.0f, 0.0f).SetSpeedBased().OnComplete([&] { done = true; });
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(value, 5.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "speed-based tween needs a speed above 0"));
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  struct Case {
    bool complete;
    float valueAfter;
    int completions;
  } cases[] = {{false, 5.0f, 0}, {true, 10.0f, 1}};
  for (const Case& c : cases) {
    value = 0.0f;
    int completions = 0, kills = 0;
    std::vector<std::string> order;
    Tween t = FloatTo(10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { ++completions; order.push_back("complete"); })
                  .OnKill([&] { ++kills; order.push_back("kill"); });
    Frames(2);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(value, c.valueAfter);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(kills, 1);
    if (c.complete) {
      EXPECT_EQ(order, (std::vector<std::string>{"complete", "kill"}));
    }
    Frames(4);
    EXPECT_EQ(value, c.valueAfter) << "a killed tween never writes again";
    t.Kill(true);
    EXPECT_EQ(completions, c.completions) << "killing twice does nothing";
  }
}

TEST_F(TweenTest, CompletingATweenThatHasNotStartedReadsItsStartFirst) {
  value = 3.0f;
  // Relative means the end is start plus 2. Completing skips the delay but must still read the
  // start of 3, giving 5; without that read the end would be unknown.
  Tween t = FloatTo(2.0f, 1.0f).SetRelative().SetDelay(5.0f);
  t.Complete();
  EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  bool started = false;
  Tween t = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
  Frames(1);
  value = 2.0f;  // changed while the tween waits: it starts from here
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FALSE(started);
  Frames(1);  // the delay ends exactly now, no time is left for moving
  EXPECT_TRUE(started);
  EXPECT_EQ(value, 2.0f);
  Frames(1);
  // The start was read as 2 when the delay ended, so a quarter of the way to 10 is 2 + 8 * 0.25 =
  // 4.
  EXPECT_EQ(value, 4.0f);
}

TEST_F(TweenTest, DelayLeftOverCarriesIntoTheTween) {
  FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.1f);
  // One frame of 0.3 s spends 0.1 s on the delay and the other 0.2 s on the tween, so a linear run
  // to 10 reaches 2.
  Frames(1, 0.3f);
  EXPECT_NEAR(value, 2.0f, 1e-5f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndRepeatForever) {
  // A frame that lands exactly on a loop boundary shows the start of the next loop: Restart reads
  // 0 at 0.5 s, not 10. Only the last loop shows its end, which for Yoyo is 0 after an even count
  // and 10 after an odd one. A count of -1 never completes.
  struct Case {
    int loops;
    LoopType type;
    std::vector<float> values;  // after each 0.25 s frame of a 0.5 s linear tween to 10
    bool activeAtEnd;
  } cases[] = {
      {2, LoopType::Restart, {5, 0, 5, 10, 10}, false},
      {2, LoopType::Yoyo, {5, 10, 5, 0, 0}, false},
      {3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}, false},
      {-1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}, true},
  };
  for (const Case& c : cases) {
    value = 0.0f;
    int completions = 0;
    Tween t = FloatTo(10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (size_t i = 0; i < c.values.size(); ++i) {
      Frames(1);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.values) << "loops " << c.loops;
    EXPECT_EQ(t.IsActive(), c.activeAtEnd);
    EXPECT_EQ(completions, c.activeAtEnd ? 0 : 1);
    // The endless case is still active here and would otherwise go on writing to the shared value.
    t.Kill();
  }
}

TEST_F(TweenTest, CompletingAYoyoWithAnEvenLoopCountEndsWhereItBegan) {
  value = 1.0f;
  Tween t = FloatTo(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
  Frames(1);
  t.Complete();
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, UnscaledTweensKeepGoingWhileTheGameIsPaused) {
  float scaled = 0.0f, unscaled = 0.0f;
  Tweens::Value(0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Tweens::Value(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaledTime();
  runtime.clock().timeScale = 0.0f;
  Frames(2);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(unscaled, 0.5f);
  runtime.clock().timeScale = 2.0f;
  Frames(1);
  // The doubled scale turns one 0.25 s frame into 0.5 s for the scaled tween, while the unscaled
  // one adds just 0.25 s to its earlier 0.5.
  EXPECT_EQ(scaled, 0.5f);
  EXPECT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, PausedTweensHoldStill) {
  Tween t = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
  Frames(1);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Frames(2);
  EXPECT_EQ(value, 2.5f);
  t.Play();
  Frames(1);
  EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObjectWithoutCompleting) {
  GameObject& gem = scene.CreateObject("Gem");
  int completions = 0, kills = 0;
  // No SetLink here: a tween made for a transform ends with that object by itself. The float tween
  // below knows no object, so it has to be linked explicitly.
  Tween t = Tweens::Scale(gem.transform(), 2.0f, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  Tween other = FloatTo(1.0f, 1.0f).SetLink(gem);
  Frames(1);
  scene.Destroy(gem);
  Frames(1);  // destroyed at the end of this frame; the tweens notice in the next step
  EXPECT_TRUE(t.IsActive());
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  GameObject& a = scene.CreateObject("A");
  GameObject& b = scene.CreateObject("B");
  Tween moveA = Tweens::Move(a.transform(), Vector3(1), 1.0f);
  Tween scaleA = Tweens::Scale(a.transform(), 3.0f, 1.0f);
  Tween moveB = Tweens::Move(b.transform(), Vector3(1), 1.0f);
  // The return value counts the tweens stopped. Passing true also completes them, which is why the
  // scale below reads 3 although no frame has run.
  EXPECT_EQ(Tweens::Kill(a.transform(), true), 2);
  EXPECT_FALSE(moveA.IsActive());
  EXPECT_FALSE(scaleA.IsActive());
  EXPECT_TRUE(moveB.IsActive());
  EXPECT_EQ(a.transform().localScale(), Vector3(3.0f));
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensWhileTheyStep) {
  GameObject& box = scene.CreateObject("Box");
  Transform& tr = box.transform();
  // OnComplete chains a second tween; it takes its first step in the next frame.
  Tween second;
  Tweens::Move(tr, Vector3(1, 0, 0), 0.25f).OnComplete([&] {
    second = Tweens::Move(tr, Vector3(1, 2, 0), 0.5f).SetEase(Ease::Linear);
  });
  // A tween that kills itself from its own update, and one that kills a neighbour.
  int selfUpdates = 0;
  // Declared before the tween is made so the callback can capture it by reference; it is assigned
  // before the first step calls that callback.
  Tween self;
  self = FloatTo(9.0f, 1.0f).OnUpdate([&] {
    ++selfUpdates;
    self.Kill();
  });
  float neighbour = 0.0f;
  Tween victim = Tweens::Value(0, 1, 1.0f, [&](float v) { neighbour = v; });
  // Made after its victim, and tweens step in the order they were made, so the victim may write
  // once before it dies. The check therefore compares against the value after the first frame, not
  // against 0.
  FloatTo(0.0f, 1.0f).OnUpdate([&] { victim.Kill(); });

  Frames(1);
  EXPECT_EQ(tr.position(), Vector3(1, 0, 0));
  ASSERT_TRUE(second.IsActive());
  EXPECT_EQ(selfUpdates, 1);
  EXPECT_FALSE(self.IsActive());
  float neighbourAfterFirst = neighbour;
  Frames(1);
  // The chained tween has had one 0.25 s step of its 0.5 s, half of the 2 units. A step in the
  // frame that created it would have brought it to the end already.
  EXPECT_FLOAT_EQ(tr.position().y, 1.0f);
  EXPECT_EQ(selfUpdates, 1);
  EXPECT_EQ(neighbour, neighbourAfterFirst);
}

TEST_F(TweenTest, ASetterThatKillsItsOwnTweenIsSurvived) {
  Tween t;
  int writes = 0;
  // The kill arrives while the tween is in the middle of writing its value, so the step has to
  // cope with its own tween ending under it.
  t = Tweens::Value(0, 1, 1.0f, [&](float) {
    ++writes;
    t.Kill();
  });
  Frames(3);
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RecordsAreReusedAndHandlesToOldTweensStayDead) {
  TweenManager* m = Tweens::Manager();
  ASSERT_NE(m, nullptr);
  Tween first = FloatTo(1.0f, 0.25f);
  Frames(1);
  EXPECT_FALSE(first.IsActive());
  // Measured once the first tween is over. Fifty more, each finished before the next is made, must
  // fit into the freed records without growing.
  size_t capacity = m->Capacity();
  for (int i = 0; i < 50; ++i) {
    FloatTo(1.0f, 0.25f);
    Frames(1);
  }
  EXPECT_EQ(m->Capacity(), capacity);
  Tween reused = FloatTo(2.0f, 1.0f);
  EXPECT_FALSE(first.IsActive()) << "an old handle must not reach the tween now in its slot";
  first.Kill();
  EXPECT_TRUE(reused.IsActive());
  EXPECT_EQ(m->ActiveCount(), 1u);
}

TEST_F(TweenTest, MoreTweensThanTheRecordsMadeUpFrontAllRunInTheOrderTheyWereMade) {
  TweenManager* m = Tweens::Manager();
  ASSERT_NE(m, nullptr);
  // Eight more than the reserve forces the storage to grow while tweens made earlier are already
  // registered in it.
  const size_t count = TweenManager::kReservedRecords + 8;
  std::vector<size_t> order;
  std::vector<float> values(count, 0.0f);
  for (size_t i = 0; i < count; ++i)
    Tweens::Value(0, static_cast<float>(i + 1), 0.5f, [&, i](float v) {
      // Zero doubles as "not written yet". That works because each end value is at least 1 and the
      // first step already covers part of the way, so every index is recorded once.
      if (values[i] == 0.0f) order.push_back(i);
      values[i] = v;
    });
  EXPECT_EQ(m->ActiveCount(), count);
  EXPECT_GE(m->Capacity(), count);
  Frames(2);
  EXPECT_EQ(m->ActiveCount(), 0u);
  ASSERT_EQ(order.size(), count);
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(order[i], i);
    EXPECT_EQ(values[i], static_cast<float>(i + 1));
  }
}

TEST_F(TweenTest, RotateTakesTheShortWay) {
  GameObject& o = scene.CreateObject("Hero");
  // 350 degrees is the same heading as -10, so the short way is 10 degrees backwards, and halfway
  // there reads as 355.
  Tweens::Rotate(o.transform(), Vector3(0, 350, 0), 1.0f).SetEase(Ease::Linear);
  Frames(2);  // half way: -5 degrees of yaw, not 175
  EXPECT_NEAR(o.transform().eulerAngles().y, 355.0f, 1e-3f);
  Frames(2);
  EXPECT_NEAR(o.transform().eulerAngles().y, 350.0f, 1e-3f);
}

TEST_F(TweenTest, SpeedBasedRotationUsesDegrees) {
  GameObject& o = scene.CreateObject("Hero");
  Tween t = Tweens::Rotate(o.transform(), Vector3(0, 90, 0), 180.0f).SetSpeedBased();
  Frames(1, 0.1f);
  EXPECT_NEAR(t.Duration(), 0.5f, 1e-4f);
}

TEST_F(TweenTest, PunchSwingsAndReturnsToWhereItStarted) {
  // Swinging to the far side needs both some vibrato and some elasticity; with either at 0 the
  // scale rises towards 1.2 and comes back without dipping below 1.
  struct Case {
    int vibrato;
    float elasticity;
    bool swingsBack;
  } cases[] = {{10, 1.0f, true}, {10, 0.0f, false}, {0, 1.0f, false}};
  for (const Case& c : cases) {
    GameObject& o = scene.CreateObject("Cell");
    o.transform().SetLocalScale(Vector3(1.0f));
    Tweens::PunchScale(o.transform(), Vector3(0.2f), 0.3f, c.vibrato, c.elasticity).SetEase(Ease::Linear);
    float highest = 1.0f, lowest = 1.0f;
    // Thirty steps of 0.01 s cover the whole 0.3 s, so the scale must be back at its start when
    // the loop ends.
    for (int i = 0; i < 30; ++i) {
      runtime.Step(0.01f);
      float s = o.transform().localScale().x;
      highest = std::max(highest, s);
      lowest = std::min(lowest, s);
    }
    SCOPED_TRACE(testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.0f);
    EXPECT_NEAR(highest, 1.2f, 0.01f);
    if (c.swingsBack) {
      EXPECT_LT(lowest, 0.95f);
    } else {
      EXPECT_FLOAT_EQ(lowest, 1.0f);
    }
  }
}

TEST_F(TweenTest, PunchPositionIsRelativeToWhereTheObjectIs) {
  GameObject& o = scene.CreateObject("Obstacle");
  o.transform().SetLocalPosition(Vector3(3, 1, 0));
  bool done = false;
  Tweens::PunchPosition(o.transform(), Vector3(0, -0.2f, 0), 0.3f, 10, 1.0f).OnComplete([&] { done = true; });
  float lowest = 1.0f;
  for (int i = 0; i < 30 && !done; ++i) {
    runtime.Step(0.01f);
    lowest = std::min(lowest, o.transform().localPosition().y);
    EXPECT_EQ(o.transform().localPosition().x, 3.0f);
  }
  EXPECT_TRUE(done);
  // The full punch would take y from 1 to 0.8; the limit of 0.85 leaves room for a peak that falls
  // between two steps.
  EXPECT_LT(lowest, 0.85f);
  EXPECT_EQ(o.transform().localPosition(), Vector3(3, 1, 0));
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndInTheNextStep) {
  FloatTo(4.0f, 0.0f);
  EXPECT_EQ(value, 0.0f);
  Frames(1);
  EXPECT_EQ(value, 4.0f);
}

TEST_F(TweenTest, StepsAfterRoutinesAndBeforeLateUpdate) {
  // Records the value twice a frame. In the first frame Update sees 0 and LateUpdate 5, which
  // places the tween step between them.
  struct Watcher : Component {
    float* value = nullptr;
    std::vector<float> update, late;
    void Update() override { update.push_back(*value); }
    void LateUpdate() override { late.push_back(*value); }
  };
  GameObject& o = scene.CreateObject("Watcher");
  Watcher& w = o.AddComponent<Watcher>();
  w.value = &value;
  FloatTo(10.0f, 0.5f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(w.update, (std::vector<float>{0.0f, 5.0f}));
  EXPECT_EQ(w.late, (std::vector<float>{5.0f, 10.0f}));
}

// Uses TEST rather than the fixture, since the fixture's runtime would give the tween something to
// step it.
TEST(Tweens, WithoutARuntimeNothingRunsAndItSaysSo) {
  LogCapture log;
  float v = 0.0f;
  Tween t = Tweens::Value(0, 1, 1.0f, [&](float x) { v = x; });
  EXPECT_FALSE(t.IsActive());
  t.SetEase(Ease::Linear).Kill(true);  // a dead handle is harmless
  EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no runtime to step it"));
}

TEST(Tweens, EachRuntimeHasItsOwnTweens) {
  Runtime first;
  float a = 0.0f;
  // Created while `first` is the only runtime, the tween belongs to it for good, even after
  // `second` becomes current.
  Tween t = Tweens::Value(0, 1, 1.0f, [&](float x) { a = x; }).SetEase(Ease::Linear);
  {
    Runtime second;  // now current: its steps do not move the first runtime's tweens
    second.Step(0.25f);
    EXPECT_EQ(a, 0.0f);
  }
  first.Step(0.25f);
  EXPECT_EQ(a, 0.25f);
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, ColourTweenBlendsEveryChannel) {
  // A highlight tints a material towards its colour over 0.2 seconds.
  Color tint = Colors::white;
  bool done = false;
  Tweens::To([&] { return tint; }, [&](const Color& c) { tint = c; }, Color(1, 0, 0, 0.5f), 0.2f)
      .SetEase(Ease::Linear)
      .OnComplete([&] { done = true; });
  Frames(1, 0.1f);
  EXPECT_NEAR(tint.y, 0.5f, 1e-5f);
  EXPECT_NEAR(tint.z, 0.5f, 1e-5f);
  // Alpha takes part in the blend like the other channels: halfway from 1 to 0.5 is 0.75. Red
  // starts and ends at 1, so it must not move.
  EXPECT_NEAR(tint.w, 0.75f, 1e-5f);
  EXPECT_EQ(tint.x, 1.0f);
  Frames(1, 0.1f);
  EXPECT_TRUE(done);
  EXPECT_EQ(tint, Color(1, 0, 0, 0.5f));
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
  int calls = 0;
  // The delay equals two default frames, so the call is due exactly at the end of the second one.
  Tween t = Tweens::DelayedCall(0.5f, [&] { ++calls; });
  Frames(1);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.IsActive());
}
