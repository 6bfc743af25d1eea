// Physics against a synthetic 30-segment level (hundreds of colliders along a winding path):
// the casts a skate's ground check and the sensors make every frame, and one physics step
// with the hero moving through gems, obstacles and hazards.
#include <benchmark/benchmark.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestLevel.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct LevelFixture {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Level");
  testlevel::Level level = testlevel::Build(scene, 30);
  PhysicsWorld& world = PhysicsWorld::Current();

  // Points a given height above the ground, `spacing` apart along the whole path.
  std::vector<Vector3> Along(float height, float spacing) const {
    std::vector<Vector3> out;
    for (size_t s = 0; s + 1 < level.path.size(); ++s)
      for (float d = 0.0f; d < testlevel::kSegmentLength; d += spacing)
        out.push_back(level.path[s] + level.heading[s] * Vector3(0.7f, height, d));
    return out;
  }
};

const LayerMask kGround = LayerMask::Of({testlevel::kGroundLayer, testlevel::kRailLayer});

void BM_SphereCastDownOnLevel(benchmark::State& state) {
  LevelFixture f;
  std::vector<Vector3> origins = f.Along(0.6f, 0.37f);
  size_t i = 0, hits = 0;
  RaycastHit hit;
  for (auto _ : state) {
    // A ground check's cast: a small sphere from just above the skate, 1.5 down.
    hits += f.world.SphereCast(origins[i], 0.05f, Vec3::down, &hit, 1.5f, kGround, QueryTriggerInteraction::Ignore);
    benchmark::DoNotOptimize(hit);
    i = (i + 1) % origins.size();
  }
  state.counters["colliders"] = f.level.colliders;
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SphereCastDownOnLevel);

void BM_RaycastForwardOnLevel(benchmark::State& state) {
  LevelFixture f;
  std::vector<Vector3> origins = f.Along(1.0f, 0.37f);
  size_t i = 0;
  RaycastHit hit;
  for (auto _ : state) {
    // A ray sensor looking 10 ahead for obstacles and gems.
    Vector3 dir = i + 1 < origins.size() ? origins[i + 1] - origins[i] : Vec3::forward;
    benchmark::DoNotOptimize(f.world.Raycast(origins[i], dir, &hit, 10.0f, LayerMask::Everything(),
                                             QueryTriggerInteraction::Collide));
    i = (i + 1) % origins.size();
  }
}
BENCHMARK(BM_RaycastForwardOnLevel);

void BM_BoxCastForwardOnLevel(benchmark::State& state) {
  LevelFixture f;
  std::vector<Vector3> origins = f.Along(1.0f, 0.37f);
  size_t i = 0;
  RaycastHit hit;
  for (auto _ : state) {
    Vector3 dir = i + 1 < origins.size() ? origins[i + 1] - origins[i] : Vec3::forward;
    benchmark::DoNotOptimize(f.world.BoxCast(origins[i], Vector3(0.5f), dir, &hit, QuaternionIdentity(), 5.0f,
                                             LayerMask::Everything(), QueryTriggerInteraction::Collide));
    i = (i + 1) % origins.size();
  }
}
BENCHMARK(BM_BoxCastForwardOnLevel);

void BM_OverlapSphereOnLevel(benchmark::State& state) {
  LevelFixture f;
  std::vector<Vector3> origins = f.Along(1.0f, 0.37f);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.world.OverlapSphere(origins[i], 2.0f, LayerMask::Everything(),
                                                   QueryTriggerInteraction::Collide));
    i = (i + 1) % origins.size();
  }
}
BENCHMARK(BM_OverlapSphereOnLevel);

// One physics step: every collider's transform checked for changes, the hero's body moved
// 0.3 along the path (15 units per second), its three colliders' trigger pairs updated and
// the step's enters and exits delivered.
void BM_PhysicsStepOneMovingBody(benchmark::State& state) {
  LevelFixture f;
  testlevel::Hero hero = testlevel::SpawnHero(f.scene, f.level.path[0]);
  hero.body->SetIsKinematic(true);
  std::vector<Vector3> route = f.Along(0.0f, 0.3f);
  f.world.Step(0.02f);
  size_t i = 0;
  for (auto _ : state) {
    hero.body->MovePosition(route[i]);
    f.world.Step(0.02f);
    i = (i + 1) % route.size();
  }
  state.counters["colliders"] = f.level.colliders;
  state.counters["tree_height"] = f.world.TreeHeight();
}
BENCHMARK(BM_PhysicsStepOneMovingBody);

}  // namespace

namespace {
// Roadside sensors along the path, each asking every frame from where it stands: a camera's
// wide sphere nudged forward and a sphere overlap, both for the hero's layer, with the hero
// riding past.
void BM_RoadsideSensorsOnLevel(benchmark::State& state) {
  LevelFixture f;
  testlevel::Hero hero = testlevel::SpawnHero(f.scene, f.level.path[0]);
  hero.body->SetIsKinematic(true);
  const std::vector<Vector3> route = f.Along(0.0f, 0.3f);
  const std::vector<Vector3> sensors = f.Along(1.5f, 9.0f);
  const LayerMask heroLayer = LayerMask::Of({testlevel::kHeroLayer});
  std::vector<RaycastHit> seen;
  std::vector<Collider*> near;
  size_t step = 0;
  for (auto _ : state) {
    hero.body->MovePosition(route[step]);
    f.world.Step(0.02f);
    const size_t at = step * sensors.size() / route.size();
    for (size_t s = at; s < std::min(at + 4, sensors.size()); ++s) {
      f.world.SphereCastAll(sensors[s], 8.0f, Vec3::forward, 0.01f, heroLayer, QueryTriggerInteraction::Collide, seen);
      f.world.OverlapSphere(sensors[s], 2.2f, heroLayer, QueryTriggerInteraction::Collide, near);
      benchmark::DoNotOptimize(seen.size() + near.size());
    }
    step = (step + 1) % route.size();
  }
}
BENCHMARK(BM_RoadsideSensorsOnLevel);

// What every physics step pays to notice static colliders that game code moved.
void BM_SyncTransformsOfLevel(benchmark::State& state) {
  LevelFixture f;
  for (auto _ : state) f.world.SyncTransforms();
  state.counters["colliders"] = f.level.colliders;
}
BENCHMARK(BM_SyncTransformsOfLevel);
}  // namespace

namespace {

// The pairs a riding hero's trigger collector meets step after step: its box against the
// ground's long trigger boxes and the obstacle volumes, square to it or turned a little on a
// bend, deep in, far off and just touching. Arg 0 asks the iterative distance (what every pair
// cost before the closed forms), arg 1 the overlap test as the physics step asks it.
void BM_BoxTriggerOverlap(benchmark::State& state) {
  const WorldShape collector = WorldShape::Box({0.0f, 0.6f, 0.0f}, QuaternionIdentity(), {1.0f, 0.6f, 0.3f});
  std::vector<WorldShape> others;
  for (float z : {-9.0f, -7.5f, -3.0f, 0.0f, 4.0f, 8.3f, 12.0f})
    for (float turn : {0.0f, 2.0f, 15.0f})
      for (float y : {-0.3f, -0.2961f, 0.5f})
        others.push_back(WorldShape::Box({0.0f, y, z}, Euler(0.0f, turn, 0.0f), {3.0f, 0.3f, 8.03f}));
  const bool closed = state.range(0) == 1;
  size_t i = 0, touching = 0;
  for (auto _ : state) {
    const WorldShape& other = others[i];
    touching += closed ? geometry::Overlap(collector, other) : geometry::Distance(collector, other) <= 0.0f;
    i = i + 1 == others.size() ? 0 : i + 1;
  }
  benchmark::DoNotOptimize(touching);
}
BENCHMARK(BM_BoxTriggerOverlap)->Arg(0)->Arg(1);

}  // namespace
