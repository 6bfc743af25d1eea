// One frame over many objects: the engine's cost per component call.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

class Counter final : public Component {
 public:
  void FixedUpdate() override { ++n; }
  void Update() override { ++n; }
  void LateUpdate() override { ++n; }
  int n = 0;
};

void BM_FrameOf1000ObjectsWith3Components(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Bench");
  for (int i = 0; i < 1000; ++i) {
    GameObject& o = scene.CreateObject("o");
    for (int k = 0; k < 3; ++k) o.AddComponent<Counter>();
  }
  runtime.Step(0.02f);
  for (auto _ : state) runtime.Step(0.02f);  // one physics step and one frame: 3 calls per component
  state.counters["ns_per_call"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 9000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf1000ObjectsWith3Components);

}  // namespace

namespace {

// A leg's worth of bones under a moving root: each frame the root turns, and reading the
// tip's world position recomputes every bone below it (what IK and trails do each frame).
void BM_TransformChainReadAfterRootMoved(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Bench");
  Transform* parent = nullptr;
  Transform* root = nullptr;
  for (int i = 0; i < 8; ++i) {
    Transform& t = scene.CreateObject("bone", parent).transform();
    t.SetLocalPositionAndRotation({0.1f * i, 0.5f, 0.0f}, Euler(Vector3(10.0f * i, 5.0f, 0.0f)));
    if (!root) root = &t;
    parent = &t;
  }
  float angle = 0.0f;
  for (auto _ : state) {
    angle += 0.5f;
    root->SetLocalRotation(Euler(Vector3(0.0f, angle, 0.0f)));
    benchmark::DoNotOptimize(parent->position());
  }
}
BENCHMARK(BM_TransformChainReadAfterRootMoved);

}  // namespace

namespace {

class Rare final : public Component {};

// The end of a level asks the whole scene for a panel's components: a level's thousands of
// objects, of which one holds what is asked for.
void BM_FindObjectsOfTypeInALevelSizedScene(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Bench");
  for (int i = 0; i < 5000; ++i) scene.CreateObject("piece").AddComponent<Counter>();
  scene.CreateObject("panel").AddComponent<Rare>();
  for (auto _ : state) benchmark::DoNotOptimize(scene.FindObjectsOfType<Rare>(true));
}
BENCHMARK(BM_FindObjectsOfTypeInALevelSizedScene);

// A moving piece of a level placed in world space under its still segment, every frame.
void BM_SetPositionUnderAStillParent(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Bench");
  Transform& segment = scene.CreateObject("segment").transform();
  segment.SetLocalPositionAndRotation({3.0f, 0.0f, 40.0f}, Euler(Vector3(0.0f, 30.0f, 0.0f)));
  Transform& piece = scene.CreateObject("piece", &segment).transform();
  for (auto _ : state) piece.SetPosition(piece.position() + Vector3(0.0f, 0.0f, 0.02f));
}
BENCHMARK(BM_SetPositionUnderAStillParent);

}  // namespace

namespace {

// The hero's shape of work: its body moves along the road every step, the parts under it
// (skates, pickup box, the look's holders) keep their local poses, the skates are placed
// again each frame, often where they already were, and each part is read as the physics
// world reads a collider: its world matrix and rotation.
void BM_MovedBodyPartsReadAsColliders(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Bench");
  Transform& body = scene.CreateObject("body").transform();
  body.SetLocalRotation(Euler(Vector3(0.0f, 15.0f, 0.0f)));
  std::vector<Transform*> parts;
  for (int i = 0; i < 8; ++i) {
    Transform& t = scene.CreateObject("part", i < 4 ? &body : parts[static_cast<size_t>(i - 4)]).transform();
    t.SetLocalPositionAndRotation({0.25f * i, 0.2f, 0.0f}, Euler(Vector3(0.0f, 5.0f * i, 0.0f)));
    parts.push_back(&t);
  }
  const Quaternion skateTurn = Euler(Vector3(0.0f, 3.0f, -10.0f));
  float z = 0.0f;
  for (auto _ : state) {
    z += 0.25f;
    body.SetPosition({0.0f, 0.0f, z});
    for (size_t skate : {0, 1}) parts[skate]->SetLocalPositionAndRotation({0.5f * skate, 0.2f, 0.0f}, skateTurn);
    for (const Transform* t : parts) {
      benchmark::DoNotOptimize(t->localToWorldMatrix());
      benchmark::DoNotOptimize(t->rotation());
    }
  }
}
BENCHMARK(BM_MovedBodyPartsReadAsColliders);

}  // namespace
