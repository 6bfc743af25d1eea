#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

constexpr float kTol = 2e-3f;

#define EXPECT_VEC_NEAR(a, b, tol)                   \
  do {                                               \
    Vector3 _a = (a), _b = (b);                      \
    EXPECT_NEAR(_a.x, _b.x, tol) << "x of " #a;      \
    EXPECT_NEAR(_a.y, _b.y, tol) << "y of " #a;      \
    EXPECT_NEAR(_a.z, _b.z, tol) << "z of " #a;      \
  } while (0)

// A runtime with one scene; colliders made here join that runtime's world.
struct World {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Queries");

  GameObject& Place(const char* name, Vector3 at, Vector3 euler = Vec3::zero, Vector3 scale = Vec3::one,
                    int layer = 0) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPositionAndRotation(at, Euler(euler));
    o.transform().SetLocalScale(scale);
    o.SetLayer(layer);
    return o;
  }
};

struct PhysicsQueries : testing::Test, World {};

// Each shape is posed so a cast only lands where it does if rotation and scale are honoured.
enum class Shape { RotatedScaledBox, ScaledSphere, RotatedCapsule };
enum class Cast { Ray, Sphere, Box };

struct CastCase {
  const char* what;
  Shape shape;
  Cast cast;
  Vector3 origin;
  float size;  // sphere radius or box half extent
  float distance;
  Vector3 point;
  Vector3 normal;
};

void AddShape(World& t, Shape shape) {
  switch (shape) {
    case Shape::RotatedScaledBox:  // spans x -2..2, y -1..1, z 9..11
      t.Place("Box", {0, 0, 10}, {0, 90, 0}, {1, 2, 1}).AddComponent<BoxCollider>(BoxColliderDef{.size = {2, 1, 4}});
      break;
    case Shape::ScaledSphere:  // radius 1.5
      t.Place("Sphere", {0, 0, 10}, Vec3::zero, {1, 3, 2}).AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f});
      break;
    case Shape::RotatedCapsule:  // segment y -1.5..1.5 at z 10, radius 0.5
      t.Place("Capsule", {0, 0, 10}, {0, 0, 90})
          .AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.5f, .height = 4, .direction = 0});
      break;
  }
}

bool RunCast(Cast cast, Vector3 origin, float size, RaycastHit& hit) {
  switch (cast) {
    case Cast::Ray: return Physics::Raycast(origin, Vec3::forward, hit, 100.0f);
    case Cast::Sphere: return Physics::SphereCast(origin, size, Vec3::forward, hit, 100.0f);
    default: return Physics::BoxCast(origin, Vector3(size), Vec3::forward, hit, QuaternionIdentity(), 100.0f);
  }
}

}  // namespace

TEST(Physics, CastsAgainstEveryShapeLandWhereTheGeometrySays) {
  const float edge = 0.6f, cap = 0.8f;
  const Vector3 kAnyPoint(NAN);  // face against face: any point of the shared patch  // a 0.3 offset past a round edge of radius 0.5
  const CastCase cases[] = {
      {"ray on the box face beyond its unscaled width", Shape::RotatedScaledBox, Cast::Ray, {1.5f, 0.5f, 0}, 0, 9, {1.5f, 0.5f, 9}, {0, 0, -1}},
      {"sphere on the box face", Shape::RotatedScaledBox, Cast::Sphere, {1.5f, 0.5f, 0}, 0.5f, 8.5f, {1.5f, 0.5f, 9}, {0, 0, -1}},
      {"sphere on the box edge", Shape::RotatedScaledBox, Cast::Sphere, {2.3f, 0, 0}, 0.5f, 8.6f, {2, 0, 9}, {edge, 0, -cap}},
      {"box on the box face", Shape::RotatedScaledBox, Cast::Box, {0, 0.5f, 0}, 0.5f, 8.5f, kAnyPoint, {0, 0, -1}},
      {"ray on the scaled sphere", Shape::ScaledSphere, Cast::Ray, {0, 0, 0}, 0, 8.5f, {0, 0, 8.5f}, {0, 0, -1}},
      {"ray off the sphere's centre", Shape::ScaledSphere, Cast::Ray, {0, 1.2f, 0}, 0, 9.1f, {0, 1.2f, 9.1f}, {0, 0.8f, -edge}},
      {"sphere on the sphere", Shape::ScaledSphere, Cast::Sphere, {0, 0, 0}, 0.5f, 8, {0, 0, 8.5f}, {0, 0, -1}},
      {"box on the sphere", Shape::ScaledSphere, Cast::Box, {0, 0, 0}, 0.5f, 8, {0, 0, 8.5f}, {0, 0, -1}},
      {"ray on the capsule side", Shape::RotatedCapsule, Cast::Ray, {0, 1, 0}, 0, 9.5f, {0, 1, 9.5f}, {0, 0, -1}},
      {"ray on the capsule cap", Shape::RotatedCapsule, Cast::Ray, {0, 1.8f, 0}, 0, 9.6f, {0, 1.8f, 9.6f}, {0, edge, -cap}},
      {"sphere on the capsule", Shape::RotatedCapsule, Cast::Sphere, {0, 0, 0}, 0.25f, 9.25f, {0, 0, 9.5f}, {0, 0, -1}},
      {"box on the capsule", Shape::RotatedCapsule, Cast::Box, {0, 0, 0}, 0.5f, 9, {0, 0, 9.5f}, {0, 0, -1}},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.what);
    World world;  // one shape at a time
    AddShape(world, c.shape);
    RaycastHit hit;
    ASSERT_TRUE(RunCast(c.cast, c.origin, c.size, hit));
    EXPECT_NEAR(hit.distance, c.distance, kTol);
    if (!std::isnan(c.point.x)) EXPECT_VEC_NEAR(hit.point, c.point, kTol);
    EXPECT_VEC_NEAR(hit.normal, c.normal, kTol);
    ASSERT_TRUE(hit.collider);
    EXPECT_LT(geometry::PointDistance(hit.collider->worldShape(), hit.point), kTol);
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
  }
}

TEST_F(PhysicsQueries, LayerMasksAndTriggerInteractionFilterEveryCast) {
  Place("Solid", {0, 0, 10}, Vec3::zero, Vec3::one, 5).AddComponent<BoxCollider>();
  Place("Volume", {0, 0, 5}, Vec3::zero, Vec3::one, 6).AddComponent<SphereCollider>(SphereColliderDef{.isTrigger = true});
  const LayerMask solidOnly = LayerMask::Of({5}), both = LayerMask::Of({5, 6});
  using Q = QueryTriggerInteraction;
  struct Row {
    LayerMask mask;
    Q triggers;
    bool globalHitsTriggers;
    const char* expected;  // name of the nearest hit, or "" for none
  } rows[] = {
      {both, Q::UseGlobal, true, "Volume"},    {both, Q::UseGlobal, false, "Solid"},
      {both, Q::Ignore, true, "Solid"},        {both, Q::Collide, false, "Volume"},
      {solidOnly, Q::Collide, true, "Solid"},  {LayerMask::Of({6}), Q::Ignore, true, ""},
      {LayerMask::Nothing(), Q::Collide, true, ""},
  };
  for (const Row& r : rows) {
    Physics::SetQueriesHitTriggers(r.globalHitsTriggers);
    for (Cast cast : {Cast::Ray, Cast::Sphere, Cast::Box}) {
      SCOPED_TRACE(testing::Message() << "mask " << r.mask.value << " triggers " << static_cast<int>(r.triggers)
                                      << " cast " << static_cast<int>(cast));
      RaycastHit hit;
      bool found = false;
      switch (cast) {
        case Cast::Ray: found = Physics::Raycast(Vec3::zero, Vec3::forward, hit, 50, r.mask, r.triggers); break;
        case Cast::Sphere: found = Physics::SphereCast(Vec3::zero, 0.2f, Vec3::forward, hit, 50, r.mask, r.triggers); break;
        case Cast::Box:
          found = Physics::BoxCast(Vec3::zero, Vector3(0.2f), Vec3::forward, hit, QuaternionIdentity(), 50, r.mask,
                                   r.triggers);
          break;
      }
      EXPECT_EQ(found ? hit.collider->gameObject().name() : std::string(), r.expected);
      auto all = Physics::SphereCastAll(Vec3::zero, 0.2f, Vec3::forward, 50, r.mask, r.triggers);
      EXPECT_EQ(all.empty() ? std::string() : all.front().collider->gameObject().name(), r.expected);
    }
  }
  Physics::SetQueriesHitTriggers(true);
}

TEST_F(PhysicsQueries, AllHitsComeNearestFirstAndDistanceLimitsThem) {
  for (float z : {30.0f, 10.0f, 20.0f}) Place("Box", {0, 0, z}).AddComponent<BoxCollider>();
  auto hits = Physics::RaycastAll(Vec3::zero, {0, 0, 2}, 25.0f);  // a long direction is fine
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].distance, 9.5f, kTol);
  EXPECT_NEAR(hits[1].distance, 19.5f, kTol);
  // The same into a kept list, which a cast that can hit nothing (no direction) empties.
  std::vector<RaycastHit> kept(5);
  Physics::RaycastAll(Vec3::zero, {0, 0, 2}, kept, 25.0f);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_NEAR(kept[1].distance, 19.5f, kTol);
  Physics::SphereCastAll(Vec3::zero, 0.2f, Vec3::zero, kept);
  EXPECT_TRUE(kept.empty());
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward, hit, 9.0f));
  EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::zero, hit));
  EXPECT_TRUE(Physics::Linecast(Vec3::zero, {0, 0, 12}));
  EXPECT_FALSE(Physics::Linecast({0, 0, 11}, {0, 0, 19}));
}

TEST_F(PhysicsQueries, CastsThatStartInsideAColliderReportItOnlyAmongAllHits) {
  Place("Around", {0, 0, 0}).AddComponent<BoxCollider>(BoxColliderDef{.size = {4, 4, 4}});
  Place("Ahead", {0, 0, 10}).AddComponent<SphereCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ahead");
  EXPECT_EQ(Physics::RaycastAll(Vec3::zero, Vec3::forward).size(), 1u);

  ASSERT_TRUE(Physics::SphereCast(Vec3::zero, 0.5f, Vec3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ahead");
  ASSERT_TRUE(Physics::BoxCast(Vec3::zero, Vector3(0.5f), Vec3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ahead");
  EXPECT_NEAR(hit.distance, 9.0f, kTol);

  // Overlapping just at the start counts as inside, too.
  Vector3 nearFace{0, 0, -2.3f};
  for (auto all : {Physics::SphereCastAll(nearFace, 0.5f, Vec3::forward),
                   Physics::BoxCastAll(nearFace, Vector3(0.5f), Vec3::forward)}) {
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "Around");
    EXPECT_EQ(all[0].distance, 0.0f);
    EXPECT_VEC_NEAR(all[0].point, nearFace, 0.0f);
    EXPECT_VEC_NEAR(all[0].normal, Vec3::back, 0.0f);
    EXPECT_EQ(all[1].collider->gameObject().name(), "Ahead");
  }
}

TEST_F(PhysicsQueries, OverlapSphereFindsTouchingShapesOfEveryKind) {
  Place("Box", {3, 0, 0}, {0, 45, 0}).AddComponent<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}});
  Place("Sphere", {0, 0, 3}).AddComponent<SphereCollider>(SphereColliderDef{.radius = 1});
  Place("Capsule", {-3, 0, 0}).AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.5f, .height = 3, .direction = 2});
  Place("Far", {0, 20, 0}).AddComponent<SphereCollider>();
  auto names = [](std::vector<Collider*> found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().name());
    return out;
  };
  // The rotated box's corner reaches to x = 3 - sqrt(2); the capsule's side to x = -2.5.
  using V = std::vector<std::string>;
  EXPECT_EQ(names(Physics::OverlapSphere(Vec3::zero, 1.55f)), V{});
  EXPECT_EQ(names(Physics::OverlapSphere(Vec3::zero, 1.6f)), V{"Box"});
  EXPECT_EQ(names(Physics::OverlapSphere(Vec3::zero, 2.05f)), (V{"Box", "Sphere"}));
  EXPECT_EQ(names(Physics::OverlapSphere(Vec3::zero, 2.55f)), (V{"Box", "Sphere", "Capsule"}));
  EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 0.1f)), V{"Box"});  // inside counts
  // Into a list kept between calls: what it held before is gone, each time.
  std::vector<Collider*> kept(3, nullptr);
  Physics::OverlapSphere(Vec3::zero, 2.05f, kept);
  EXPECT_EQ(names(kept), (V{"Box", "Sphere"}));
  Physics::OverlapSphere(Vec3::zero, 1.55f, kept);
  EXPECT_TRUE(kept.empty());
}

TEST_F(PhysicsQueries, MovesAreSeenAfterAPhysicsStepOrASync) {
  GameObject& box = Place("Box", {0, 0, 10});
  box.AddComponent<BoxCollider>();
  box.transform().SetPosition({0, 0, 20});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  EXPECT_NEAR(hit.distance, 9.5f, kTol);  // still where the last step saw it
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  EXPECT_NEAR(hit.distance, 19.5f, kTol);

  box.transform().SetPosition({0, 0, 30});
  runtime.Step(0.02f);
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  EXPECT_NEAR(hit.distance, 29.5f, kTol);

  Physics::SetAutoSyncTransforms(true);
  box.transform().SetLocalScale({1, 1, 4});
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  EXPECT_NEAR(hit.distance, 28.0f, kTol);

  box.GetComponent<BoxCollider>()->SetCenter({0, 0, -1});  // shape edits apply at once
  Physics::SetAutoSyncTransforms(false);
  ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  EXPECT_NEAR(hit.distance, 24.0f, kTol);

  box.SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  box.SetActive(true);
  EXPECT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  scene.Destroy(box);
  runtime.Step(0.02f);
  EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward, hit));
  EXPECT_FALSE(hit.collider);  // a kept hit reads none once its collider is gone
}

// A collider that only moves keeps its axes and sizes; turning, scaling or resizing it, or
// turning its parent, makes its shape again.
TEST_F(PhysicsQueries, AMovedColliderKeepsItsShapeUntilItTurnsOrScales) {
  GameObject& rig = Place("Rig", Vec3::zero);
  GameObject& bar = scene.CreateObject("Bar", &rig.transform());
  bar.transform().SetPosition({0, 0, 10});
  auto& box = bar.AddComponent<BoxCollider>(BoxColliderDef{.size = {1, 1, 4}});
  RaycastHit hit;
  auto ahead = [&] { return Physics::Raycast(Vec3::zero, Vec3::forward, hit) ? hit.distance : -1.0f; };
  auto beside = [&](float z) { return Physics::Raycast({-10, 0, z}, Vec3::right, hit) ? hit.distance : -1.0f; };
  struct Row {
    const char* what;
    std::function<void()> change;
    float ahead, beside;  // the beside ray runs at the bar's z
  } rows[] = {
      {"moved", [&] { bar.transform().SetPosition({0, 0, 20}); }, 18.0f, 9.5f},
      {"turned", [&] { bar.transform().SetRotation(Euler({0, 90, 0})); }, 19.5f, 8.0f},
      {"moved while turned", [&] { bar.transform().SetPosition({0, 0, 30}); }, 29.5f, 8.0f},
      {"scaled", [&] { bar.transform().SetLocalScale({3, 1, 1}); }, 28.5f, 8.0f},
      {"resized, then moved", [&] {
         box.SetSize({1, 1, 8});
         bar.transform().SetPosition({0, 0, 40});
       }, 38.5f, 6.0f},
      {"parent turned", [&] { rig.transform().SetRotation(Euler({0, 90, 0})); }, -1.0f, 48.5f},
      {"parent turned back", [&] { rig.transform().SetRotation(Quaternion{1, 0, 0, 0}); }, 38.5f, 6.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.change();
    runtime.Step(0.02f);
    EXPECT_NEAR(ahead(), r.ahead, kTol);
    EXPECT_NEAR(beside(bar.transform().position().z), r.beside, kTol);
  }
}

// A step reads only the transforms that moved: moves of an ancestor reach every collider
// below it, and colliders sharing an object each follow it while the others come and go.
TEST_F(PhysicsQueries, AStepSeesMovesThroughParentsAndSharedObjects) {
  GameObject& rig = Place("Rig", {0, 0, 10});
  GameObject& child = scene.CreateObject("Child", &rig.transform());
  child.AddComponent<BoxCollider>();
  auto& sphere = child.AddComponent<SphereCollider>();
  RaycastHit hit;
  auto nearest = [&] { return Physics::Raycast(Vec3::zero, Vec3::forward, hit) ? hit.distance : -1.0f; };
  runtime.Step(0.02f);
  EXPECT_NEAR(nearest(), 9.5f, kTol);

  rig.transform().SetPosition({0, 0, 20});  // only the parent changes
  runtime.Step(0.02f);
  EXPECT_NEAR(nearest(), 19.5f, kTol);

  scene.Destroy(*child.GetComponent<BoxCollider>());  // the sphere stays, alone on the object
  runtime.Step(0.02f);
  rig.transform().SetPosition({0, 0, 30});
  runtime.Step(0.02f);
  EXPECT_NEAR(nearest(), 29.5f, kTol);
  EXPECT_EQ(hit.collider.Get(), &sphere);

  sphere.SetEnabled(false);
  child.transform().SetLocalPosition({0, 0, 5});  // moved while no collider watches it
  sphere.SetEnabled(true);
  runtime.Step(0.02f);
  EXPECT_NEAR(nearest(), 34.5f, kTol);
  rig.transform().SetPosition({0, 0, 10});
  runtime.Step(0.02f);
  EXPECT_NEAR(nearest(), 14.5f, kTol);

  child.AddComponent<BoxCollider>().SetEnabled(false);  // the newest on the object, gone first
  rig.transform().SetPosition({0, 0, 20});
  runtime.Step(0.02f);
  EXPECT_NEAR(nearest(), 24.5f, kTol);
  EXPECT_EQ(hit.collider.Get(), &sphere);
}

TEST(Collider, WorldBoundsFollowRotationScaleAndShape) {
  World w;
  auto& box = w.Place("Box", {1, 2, 3}, {0, 90, 0}, {1, 2, 1}).AddComponent<BoxCollider>(
      BoxColliderDef{.center = {1, 0, 0}, .size = {2, 1, 4}});
  Bounds b = box.bounds();
  EXPECT_VEC_NEAR(b.extents, Vector3(2, 1, 1), 1e-4f);
  EXPECT_VEC_NEAR(b.center, (Vector3(1, 2, 3) + Euler(0, 90, 0) * Vector3(1, 0, 0)), 1e-4f);

  auto& sphere = w.Place("Sphere", Vec3::zero, Vec3::zero, {1, -3, 2}).AddComponent<SphereCollider>();
  EXPECT_VEC_NEAR(sphere.bounds().extents, Vector3(1.5f), 1e-4f);

  auto& capsule = w.Place("Capsule", Vec3::zero).AddComponent<CapsuleCollider>(
      CapsuleColliderDef{.radius = 0.5f, .height = 3, .direction = 2});
  EXPECT_VEC_NEAR(capsule.bounds().extents, Vector3(0.5f, 0.5f, 1.5f), 1e-4f);
  capsule.SetHeight(0.2f);  // shorter than its diameter: a sphere
  EXPECT_VEC_NEAR(capsule.bounds().extents, Vector3(0.5f), 1e-4f);
  capsule.SetDirection(3);  // refused
  EXPECT_EQ(capsule.direction(), 2);
}

// Casts agree with a sphere-tracing march over each shape's distance function, for
// random rotated and stretched shapes, grazing rays left out.
TEST(Physics, RayAndSphereCastsAgreeWithMarchingTheDistanceField) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  auto vec = [&] { return Vector3(u(rng), u(rng), u(rng)); };
  int compared = 0;
  for (int i = 0; i < 600; ++i) {
    WorldShape s;
    Vector3 c = vec() * 3.0f + Vector3(500, -200, 800);  // away from the origin on purpose
    switch (i % 3) {
      case 0: s = WorldShape::Box(c, Euler(vec() * 180.0f), glm::abs(vec()) + Vector3(0.1f)); break;
      case 1: s = WorldShape::Sphere(c, std::fabs(u(rng)) + 0.1f); break;
      default: s = WorldShape::Capsule(c + vec(), c - vec(), std::fabs(u(rng)) * 0.8f + 0.05f); break;
    }
    float inflate = (i / 3) % 2 ? 0.0f : 0.3f;
    Vector3 origin = c + Normalized(vec()) * 8.0f;
    Vector3 dir = Normalized(c + vec() * 1.5f - origin);
    if (geometry::PointDistance(s, origin) <= inflate) continue;
    // March: never steps past the surface because the step is the distance to it.
    float t = 0.0f, closest = INFINITY;
    bool marchHit = false;
    for (int k = 0; k < 20000 && t < 30.0f; ++k) {
      float d = geometry::PointDistance(s, origin + dir * t) - inflate;
      closest = std::min(closest, d);
      if (d < 1e-5f) {
        marchHit = true;
        break;
      }
      t += d;
    }
    if (!marchHit && closest < 2e-3f) continue;  // grazing: either answer is right
    ShapeHit hit;
    bool castHit = geometry::CastRay(s, origin, dir, 30.0f, inflate, hit);
    SCOPED_TRACE(testing::Message() << "case " << i);
    ASSERT_EQ(castHit, marchHit);
    ++compared;
    if (!castHit) continue;
    EXPECT_NEAR(hit.distance, t, 2e-3f);
    EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-3f);
    EXPECT_LT(geometry::PointDistance(s, hit.point), 2e-3f);
    EXPECT_LT(glm::dot(hit.normal, dir), 0.0f);
  }
  EXPECT_GT(compared, 400);
}

// Box sweeps agree with the first overlap found by stepping the box along the cast.
TEST(Physics, BoxSweepsAgreeWithSteppingTheBoxForward) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  auto vec = [&] { return Vector3(u(rng), u(rng), u(rng)); };
  for (int i = 0; i < 300; ++i) {
    Vector3 c = vec() * 2.0f;
    WorldShape target;
    switch (i % 3) {
      case 0: target = WorldShape::Box(c, Euler(vec() * 180.0f), glm::abs(vec()) + Vector3(0.1f)); break;
      case 1: target = WorldShape::Sphere(c, std::fabs(u(rng)) + 0.1f); break;
      default: target = WorldShape::Capsule(c + vec(), c - vec(), std::fabs(u(rng)) * 0.8f + 0.05f); break;
    }
    Vector3 origin = c + Normalized(vec()) * 6.0f;
    Vector3 dir = Normalized(c + vec() - origin);
    WorldShape box = WorldShape::Box(origin, Euler(vec() * 180.0f), glm::abs(vec()) * 0.5f + Vector3(0.05f));
    if (geometry::Overlap(box, target)) continue;
    // Overlap along a straight sweep is one interval: step to it, then halve down onto its start.
    float stepped = -1.0f;
    for (float t = 0.0f; t < 12.0f; t += 0.01f)
      if (geometry::Overlap(box.Translated(dir * t), target)) {
        float lo = t - 0.01f, hi = t;
        for (int k = 0; k < 20; ++k) {
          float mid = 0.5f * (lo + hi);
          (geometry::Overlap(box.Translated(dir * mid), target) ? hi : lo) = mid;
        }
        stepped = hi;
        break;
      }
    ShapeHit hit;
    auto r = geometry::Sweep(box, dir, 12.0f, target, hit);
    SCOPED_TRACE(testing::Message() << "case " << i);
    if (stepped < 0.0f) {
      // A sweep may only find what stepping skipped over by grazing it.
      if (r == geometry::SweepResult::Hit) {
        EXPECT_LT(geometry::Distance(box.Translated(dir * hit.distance), target), 1e-3f);
      }
      continue;
    }
    ASSERT_EQ(r, geometry::SweepResult::Hit);
    EXPECT_NEAR(hit.distance, stepped, 3e-3f);
    EXPECT_LT(geometry::PointDistance(target, hit.point), 2e-3f);
    EXPECT_LT(geometry::PointDistance(box.Translated(dir * hit.distance), hit.point), 2e-3f);
  }
}

// Short casts near the last ones read a list of nearby colliders kept between casts: every
// change since (a collider added, nudged, moved away, given a body, made a trigger, turned
// off) must still be seen, as a ground check straight down sees it.
TEST_F(PhysicsQueries, ShortCastsNearTheLastOnesSeeEveryChangeSince) {
  Place("Ground", {0, -0.5f, 0}).AddComponent<BoxCollider>(BoxColliderDef{.size = {10, 1, 10}});
  auto down = [&](Vector3 from) {
    RaycastHit hit;
    return Physics::SphereCast(from, 0.1f, Vec3::down, hit, 1.5f, Physics::kDefaultMask, QueryTriggerInteraction::Ignore)
               ? hit.distance
               : -1.0f;
  };
  const Vector3 here(0, 1, 0), there(3, 1, 0);
  EXPECT_NEAR(down(here), 0.9f, kTol);

  GameObject& step = Place("Step", {0, 0.25f, 0});
  auto& box = step.AddComponent<BoxCollider>(BoxColliderDef{.size = {1, 0.5f, 1}});
  EXPECT_NEAR(down(here), 0.4f, kTol);  // added

  step.transform().SetPosition({0, 0.3f, 0});  // a nudge within its fat box
  Physics::SyncTransforms();
  EXPECT_NEAR(down(here), 0.35f, kTol);

  step.transform().SetPosition({3, 0.3f, 0});  // moved out of it
  Physics::SyncTransforms();
  EXPECT_NEAR(down(here), 0.9f, kTol);
  EXPECT_NEAR(down(there), 0.35f, kTol);
  step.transform().SetPosition({1.2f, 0.3f, 0});  // into the neighbourhood of the first casts
  Physics::SyncTransforms();
  EXPECT_NEAR(down({1.2f, 1, 0}), 0.35f, kTol);
  step.transform().SetPosition({3, 0.3f, 0});
  Physics::SyncTransforms();
  EXPECT_NEAR(down(there), 0.35f, kTol);

  auto& body = step.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
  runtime.Step(0.02f);
  body.MovePosition({0, 0.3f, 0});  // now it moves as a body
  runtime.Step(0.02f);
  EXPECT_NEAR(down(there), 0.9f, kTol);
  EXPECT_NEAR(down(here), 0.35f, kTol);

  box.SetIsTrigger(true);
  EXPECT_NEAR(down(here), 0.9f, kTol);
  box.SetIsTrigger(false);
  EXPECT_NEAR(down(here), 0.35f, kTol);
  step.SetActive(false);
  EXPECT_NEAR(down(here), 0.9f, kTol);
}
