/*
 * Checks how a runtime turns frame times into physics steps, updates and clock readings, and how
 * hooks, scene unloading and the current runtime behave. A Step adds its scaled frame time to what
 * the last one left over, runs as many 0.02 s steps as fit and then one Update. StepCounter
 * records the frame and deltaTime of every step, which exposes the leftover time carried between
 * frames. The Time functions are static and follow the current runtime, so the order in which
 * runtimes are made, stepped and destroyed matters.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class StepCounter : public Component {
 public:
  std::vector<int64_t> stepFrames;  // the frame of every physics step
  std::vector<float> stepDeltas;
  int frames = 0;
  void FixedUpdate() override {
    stepFrames.push_back(Time::frameCount());
    stepDeltas.push_back(Time::deltaTime());
  }
  void Update() override { ++frames; }
};

struct RuntimeTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  StepCounter& counter = scene.CreateObject("Counter").AddComponent<StepCounter>();
};

}  // namespace

TEST_F(RuntimeTest, HelloWorld) {
  // One Step is one frame: as many 0.02 s physics steps as the frame time covers, then one Update.
  runtime.Step(0.05f);
  // 0.05 s holds two steps of 0.02 s and leaves 0.01 s for the next frame.
  EXPECT_EQ(counter.stepFrames.size(), 2u);
  EXPECT_EQ(counter.frames, 1);
  EXPECT_FLOAT_EQ(Time::time(), 0.05f);
  EXPECT_NEAR(Time::fixedTime(), 0.04f, 1e-6f);
  EXPECT_EQ(Time::frameCount(), 1);
  runtime.Step(0.01f);  // the 0.01 s left over and this frame make a third step
  EXPECT_EQ(counter.stepFrames.size(), 3u);
}

TEST_F(RuntimeTest, ALongFrameRunsEveryStepItCovers) {
  runtime.Step(0.1f);
  EXPECT_EQ(counter.stepFrames.size(), 5u);
  for (float d : counter.stepDeltas) EXPECT_FLOAT_EQ(d, 0.02f) << "deltaTime reads the physics step inside one";
}

TEST_F(RuntimeTest, AStalledFrameCountsAtMostMaximumDeltaTime) {
  runtime.Step(2.0f);  // a 2 s hitch counts as 1/3 s: 16 steps, 0.0133 s carried over
  EXPECT_EQ(counter.stepFrames.size(), 16u);
  // deltaTime shows the capped value, while the unscaled reading keeps the full hitch.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
  runtime.Step(0.01f);
  // The carried 0.0133 s plus 0.01 s passes 0.02 s, so one more step runs.
  EXPECT_EQ(counter.stepFrames.size(), 17u);
}

TEST_F(RuntimeTest, ShortFramesStepEveryTwoAndAFifthFrames) {
  runtime.Run(12, 1.0f / 120.0f);
  // Frame 3 ends at 0.025 s, the first past 0.02 s; frame 5 ends at 0.0417 s, past 0.04 s. Frame
  // 12 lands right on 0.1 s, and that step still counts.
  EXPECT_EQ(counter.stepFrames, (std::vector<int64_t>{3, 5, 8, 10, 12}));
  EXPECT_EQ(counter.frames, 12);
}

// After a restart of the physics phase the steps fall on the same frames whatever came before.
TEST_F(RuntimeTest, RestartedPhysicsPhaseStepsAlikeAfterAnyHistory) {
  std::vector<std::vector<int64_t>> after;
  for (int before : {0, 1, 2, 5}) {
    Runtime fresh;
    auto& c = fresh.CreateScene("Main").CreateObject("Counter").AddComponent<StepCounter>();
    fresh.Run(before, 1.0f / 60.0f);
    // This acts on the current runtime, which is the one made last, and drops the time left over
    // from the earlier frames.
    Time::RestartPhysicsPhase();
    c.stepFrames.clear();
    fresh.Run(12, 1.0f / 60.0f);
    // Taking off the earlier frames makes the lists comparable, since frame numbers go on across
    // the restart.
    for (int64_t& f : c.stepFrames) f -= before;
    after.push_back(c.stepFrames);
  }
  // Frame 1 ends at 0.0167 s, too short for a step. Frame 6 reaches 0.1 s with its fifth step, so
  // frame 7, at 0.1167 s, again has none.
  EXPECT_EQ(after[0], (std::vector<int64_t>{2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
  for (const auto& steps : after) EXPECT_EQ(steps, after[0]);
}

TEST_F(RuntimeTest, TimeScaleSlowsGameTimeAndItsSteps) {
  runtime.clock().timeScale = 0.5f;
  runtime.Step(0.1f);
  EXPECT_EQ(counter.stepFrames.size(), 2u);  // 0.05 s of game time
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  runtime.clock().timeScale = 0.0f;
  runtime.Run(3, 0.1f);
  // A zero scale adds no game time, so the 0.01 s left over never grows into a step.
  EXPECT_EQ(counter.stepFrames.size(), 2u);
  EXPECT_EQ(counter.frames, 4) << "frames go on while the game is paused";
  EXPECT_NEAR(Time::unscaledTime(), 0.4f, 1e-6f);
}

TEST_F(RuntimeTest, FrameHooksRunEveryFrameUntilRemoved) {
  int calls = 0;
  // The hook refers to a local, so it must be removed before the function returns if the runtime
  // goes on stepping.
  int id = runtime.AddFrameHook([&] { ++calls; });
  int physics = 0;
  int pid = runtime.AddPhysicsStepHook([&] { ++physics; });
  runtime.Step(0.04f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(physics, 2);
  runtime.RemoveHook(id);
  runtime.RemoveHook(pid);
  runtime.Step(0.04f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(physics, 2);
}

TEST_F(RuntimeTest, SceneUnloadedMidFrameGoesAtItsEnd) {
  struct Unloader : Component {
    // The scene is unloaded while its own updates are running, which is why it has to survive
    // until the frame ends.
    void Update() override { Runtime::Current()->UnloadScene(scene()); }
  };
  Scene& level = runtime.CreateScene("Level");
  Ref<Unloader> u(level.CreateObject("U").AddComponent<Unloader>());
  runtime.Step(0.02f);
  EXPECT_EQ(runtime.FindScene("Level"), nullptr);
  EXPECT_FALSE(u);
  EXPECT_NE(runtime.FindScene("Main"), nullptr);
}

TEST(Runtime, ServicesOutliveTheScenesThatUseThem) {
  struct KillsItsTweens : Component {
    int* killed = nullptr;
    void Start() override { Tweens::Scale(transform(), 2.0f, 10.0f); }
    void OnDestroy() override { *killed = Tweens::Kill(transform()); }
  };
  // -1 tells an OnDestroy that never ran from one that found no tween to kill.
  int killed = -1;
  {
    Runtime rt;
    Scene& s = rt.CreateScene("S");
    s.CreateObject("O").AddComponent<KillsItsTweens>().killed = &killed;
    // Start makes the tween, so one frame has to run before the teardown; its 10 s length keeps it
    // alive until then.
    rt.Step(0.02f);
  }  // the scene's teardown still reaches the tween manager
  EXPECT_EQ(killed, 1);
}

TEST(Runtime, CurrentNeverOutlivesItsRuntime) {
  auto first = std::make_unique<Runtime>();
  auto second = std::make_unique<Runtime>();
  EXPECT_EQ(Runtime::Current(), second.get());
  first.reset();  // ended out of order
  EXPECT_EQ(Runtime::Current(), second.get());
  second.reset();
  // The first runtime is already gone, so ending the second must not bring it back as current.
  EXPECT_EQ(Runtime::Current(), nullptr);

  auto a = std::make_unique<Runtime>();
  auto b = std::make_unique<Runtime>();
  a->Step(0.02f);  // stepping makes a current
  b.reset();
  EXPECT_EQ(Runtime::Current(), a.get());
  EXPECT_EQ(Time::frameCount(), 1) << "the clock follows the current runtime";
}

TEST_F(RuntimeTest, StartAndUpdateOfOneFrameReadTheSameTime) {
  struct Clocked : Component {
    std::vector<float> starts, updates;
    void Start() override { starts.push_back(Time::time()); }
    void Update() override { updates.push_back(Time::time()); }
  };
  runtime.Run(3, 0.1f);
  Clocked& c = scene.CreateObject("Late").AddComponent<Clocked>();
  runtime.Step(0.1f);
  ASSERT_EQ(c.starts.size(), 1u);
  EXPECT_FLOAT_EQ(c.starts[0], 0.4f);
  // The comparison is exact on purpose: both calls must read one clock value, not two that are
  // merely close.
  EXPECT_EQ(c.starts[0], c.updates[0]);
}
