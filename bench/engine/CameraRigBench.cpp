// The hero's camera rig for one frame: a slope/regular mixer over two speed mixers, each
// over a slow and a fast camera, all following and aiming at a hero that moves and turns.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/camerarig/CameraBrain.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Builds the camera scene once in the constructor, then times Frame, which moves the hero and
// steps the runtime by 1/60 second. Both speed mixers weight their two cameras 0.7 and 0.3, and
// the slope mixer gives the second, higher pair weight zero. The brain's position is read after
// the loop so the work counts as used.
struct Rig {
  Runtime runtime;
  // The references below are initialized from runtime in declaration order, so runtime has to stay
  // the first member.
  Scene& scene = runtime.CreateScene("Bench");
  GameObject& hero = scene.CreateObject("Hero");
  CameraBrain& brain = scene.CreateObject("Main Camera").AddComponent<CameraBrain>();
  float t = 0.0f;

  void AddCamera(Transform& parent, Vector3 offset) {
    auto& cam = scene.CreateObject("Cam", &parent).AddComponent<VirtualCamera>();
    cam.follow = &hero.transform();
    cam.lookAt = &hero.transform();
    cam.followOffset = offset;
    cam.trackedObjectOffset = {0.0f, 1.5f, 3.0f};
    cam.damping = {0.05f, 0.25f, 0.1f};
  }
  MixingCamera& AddMixer(Transform* parent) {
    GameObject& o = scene.CreateObject("Mixer", parent);
    auto& m = o.AddComponent<MixingCamera>();
    return m;
  }
  Rig() {
    GameObject& rig = scene.CreateObject("HeroCamera");
    MixingCamera& slope = AddMixer(&rig.transform());
    for (float lift : {0.0f, 2.5f}) {
      MixingCamera& speed = AddMixer(&slope.transform());
      speed.SetWeight(0, 0.7f);
      speed.SetWeight(1, 0.3f);
      // With lift 2.5 the two cameras sit 6.5 and 7.0 above the hero instead of 4.0 and 4.5.
      AddCamera(speed.transform(), {0.0f, 4.0f + lift, -8.0f});
      AddCamera(speed.transform(), {0.0f, 4.5f + lift, -10.5f});
    }
    slope.SetWeight(0, 1.0f);
    slope.SetWeight(1, 0.0f);
    // One step here keeps the first frame's work out of the timed loop.
    runtime.Step(1.0f / 60.0f);
  }
  void Frame() {
    t += 1.0f / 60.0f;
    // Each frame z grows by 0.25 (15 / 60), while x swings between -20 and 20.
    hero.transform().SetPositionAndRotation({std::sin(t) * 20.0f, 0.0f, t * 15.0f}, Euler(0.0f, std::cos(t) * 30.0f, 0.0f));
    runtime.Step(1.0f / 60.0f);
  }
};

void BM_HeroCameraRigFrame(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) rig.Frame();
  benchmark::DoNotOptimize(rig.brain.output().position);
}
BENCHMARK(BM_HeroCameraRigFrame);

}  // namespace
