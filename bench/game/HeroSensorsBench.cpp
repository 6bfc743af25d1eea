// A frame of the segment sensors as a level dresses them (a roadside camera and a sphere,
// both sensing the hero's layer) while the hero rides past them over a stretch of ground.
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/hero/HeroLayers.h"
#include "game/hero/sensors/CameraAwareness.h"
#include "game/hero/sensors/SphereAwareness.h"

using namespace engine;
namespace HL = Orvn::HeroLayers;

namespace {

struct SensorScene {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Sensors");
  GameObject* hero = nullptr;
  Orvn::CameraAwareness* camera = nullptr;
  Orvn::SphereAwareness* sphere = nullptr;

  SensorScene() {
    // Ground tiles and rails around the sensors, so the casts have a tree to search.
    for (int z = -40; z <= 40; z += 4)
      for (int x = -8; x <= 8; x += 4) {
        GameObject& tile = scene.CreateObject("Tile");
        tile.SetLayer(x == 0 ? HL::Ground : HL::Rail);
        tile.transform().SetPosition({static_cast<float>(x), -0.25f, static_cast<float>(z)});
        tile.AddComponent<BoxCollider>(BoxColliderDef{.size = {4, 0.5f, 4}});
      }
    GameObject& eye = scene.CreateObject("RoadsideCamera");
    eye.transform().SetPositionAndRotation({1, 1.5f, 14}, Euler(0, 180, 0));  // looking back down the road
    auto& lens = eye.AddComponent<Camera>();
    lens.cullingMask = 0;
    auto& cam = eye.AddComponent<Orvn::CameraAwareness>();
    camera = &cam;
    cam.Cam = &lens;
    cam.DetectionRange = 5.0f;
    GameObject& ball = scene.CreateObject("SphereSensor");
    ball.transform().SetPosition({0, 0.5f, 6});
    sphere = &ball.AddComponent<Orvn::SphereAwareness>();
    sphere->Radius = 3.0f;
    for (Orvn::AwarenessComponentBase* sensor : std::initializer_list<Orvn::AwarenessComponentBase*>{camera, sphere}) {
      sensor->FilterByLayer = true;
      sensor->LayersDetected = LayerMask::Of({HL::Hero});
    }
    // The hero: a body and its two skates, on the hero's layer.
    hero = &scene.CreateObject("Hero");
    hero->SetLayer(HL::Hero);
    hero->AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
    hero->AddComponent<SphereCollider>(SphereColliderDef{.center = {0, 1, 0}, .radius = 0.5f});
    for (float x : {-0.5f, 0.5f}) {
      GameObject& skate = scene.CreateObject("Skate", &hero->transform());
      skate.SetLayer(HL::Hero);
      skate.transform().SetLocalPosition({x, 0.2f, 0});
      skate.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.2f});
    }
    runtime.Step(0.02f);
  }
};

void BM_SegmentSensorsFrame(benchmark::State& state) {
  SensorScene s;
  float z = 0.0f;
  size_t sensed = 0;
  for (auto _ : state) {
    z = z > 16.0f ? 0.0f : z + 0.25f;  // from before the sensors to past them, again and again
    s.hero->transform().SetPosition({0, 0, z});
    Physics::SyncTransforms();
    s.scene.RunUpdate();
    sensed += s.camera->ComponentsInAwareness.size() + s.sphere->ComponentsInAwareness.size();
  }
  benchmark::DoNotOptimize(z);
  state.counters["sensed_per_frame"] =
      benchmark::Counter(static_cast<double>(sensed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SegmentSensorsFrame);

}  // namespace
