// `skateline demo --frames N`: a tiny scene run headless that logs what its components
// did, to show the loop, the physics steps, timed routines and tweens working together.
#include <fmt/format.h>

#include "app/Command.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// Logs each engine callback it gets. Update and FixedUpdate only count, so that the line written
// on disable can set frames against physics steps.
class Ticker final : public Component {
 public:
  void Awake() override { LogLine("awake"); }
  void OnEnable() override { LogLine("enabled"); }
  void Start() override { LogLine(fmt::format("first frame at t={:.3f}", Time::time())); }
  void FixedUpdate() override { ++steps; }
  void Update() override { ++frames; }
  void OnDisable() override { LogLine(fmt::format("disabled after {} frames and {} physics steps", frames, steps)); }
  void OnDestroy() override { LogLine("destroyed"); }
  int frames = 0, steps = 0;
};

class Blinker final : public Component {
 public:
  void Start() override { StartRoutine(Blink()); }
  // Three waits of 0.25 s come to 0.75 s, or 45 frames of 1/60 s, so a run well short of that ends
  // before the last blink. The final wait counts frames instead of seconds.
  Routine Blink() {
    for (int i = 0; i < 3; ++i) {
      co_await WaitSeconds(0.25f);
      LogLine(fmt::format("blink {} at t={:.3f}", i + 1, Time::time()));
    }
    co_await WaitFrames(2);
    LogLine(fmt::format("done at frame {}", Time::frameCount()));
  }
};

// Grows with a tween, then punches; both tell when they are done.
class Pulser final : public Component {
 public:
  void Start() override {
    Tweens::Scale(transform(), 1.5f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] {
      LogLine(fmt::format("grown to {:.2f} at t={:.3f}", transform().localScale().x, Time::time()));
      // Started from the first tween's completion, so the punch works on the grown scale and the
      // two never drive the scale together. Together they take 0.5 + 0.3 = 0.8 s, inside the
      // default 60 frames.
      Tweens::PunchScale(transform(), Vector3(0.2f), 0.3f, 10, 1.0f).OnComplete([this] {
        LogLine(fmt::format("punch settled at {:.2f} at t={:.3f}", transform().localScale().x, Time::time()));
      });
    });
  }
};

int RunDemo(int frames) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Demo");
  GameObject& hero = scene.CreateObject("Hero");
  hero.AddComponent<Ticker>();
  hero.AddComponent<Blinker>();
  hero.AddComponent<Pulser>();
  for (int i = 0; i < frames; ++i) runtime.Step(1.0f / 60.0f);
  Log::Debug(fmt::format("demo ran {} frames, {:.3f} s of game time", frames, Time::time()));
  scene.Destroy(hero);
  // One frame more than asked for, after the destroy, so that the hero's end is played out while
  // the runtime still lives. The total logged above leaves it out.
  runtime.Step(1.0f / 60.0f);
  return 0;
}

app::CommandRegistry::Add demoCommand("demo", [](CLI::App& root) {
  auto* cmd = root.add_subcommand("demo", "Run a tiny scene headless and log what it did");
  static int frames;
  // Assigned apart from the declaration because a static's initializer runs only once, and a
  // second set-up would keep the earlier value.
  frames = 60;
  cmd->add_option("--frames", frames, "Frames to run (1/60 s each, 1 or more)");
  cmd->callback([] {
    if (frames < 1) {
      fmt::print(stderr, "demo: --frames must be 1 or more, not {}\n", frames);
      app::ExitCode() = 2;
      return;
    }
    app::WorkBegins();
    app::ExitCode() = RunDemo(frames);
  });
});

}  // namespace
