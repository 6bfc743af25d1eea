// One physics step and one frame of the hero on a 30-segment level.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/HeroRig.h"

using namespace engine;

namespace {

struct HeroScene {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Hero");
  herorig::HeroRig rig = herorig::Build(scene, herorig::Winding(30));
  HeroScene() {
    AudioManager::Instance().Reset();
    rig.Settle(runtime);
    rig.motor->SetMotorEnabled(true);
    rig.controller->SetEnabled(true);
    rig.controller->ResetPosition(1.0f);  // spread: the gaps have ground under both skates
    runtime.Run(20, 0.02f);
  }
  // Back to the start well before the end, so every iteration rides the level.
  void KeepRiding() {
    if (rig.tracker->percent() > 0.9) rig.PlaceAt(0.01);
  }
};

void BM_HeroPhysicsStep(benchmark::State& state) {
  HeroScene h;
  for (auto _ : state) {
    h.KeepRiding();
    h.scene.RunFixedUpdate();
    PhysicsWorld::Current().Step(0.02f);
  }
  benchmark::DoNotOptimize(h.rig.motor->CurrentSpeed());
}
BENCHMARK(BM_HeroPhysicsStep);

void BM_HeroFrame(benchmark::State& state) {
  HeroScene h;
  for (auto _ : state) {
    h.KeepRiding();
    h.runtime.Step(0.02f);  // one physics step, the skates' ground and pad checks, the split
  }
  benchmark::DoNotOptimize(h.rig.motor->CurrentSpeed());
}
BENCHMARK(BM_HeroFrame);

}  // namespace
