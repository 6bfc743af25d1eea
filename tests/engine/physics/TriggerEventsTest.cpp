#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct Journal {
  std::vector<std::string> lines;
};

class Listener final : public Component, public ITriggerListener {
 public:
  Listener(Journal& j, std::string label) : j_(j), label_(std::move(label)) {}
  void OnTriggerEnter(Collider& other) override {
    j_.lines.push_back(label_ + " enter " + other.gameObject().name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { j_.lines.push_back(label_ + " exit " + other.gameObject().name()); }
  std::function<void(Collider&)> onEnter;

 private:
  Journal& j_;
  std::string label_;
};

using Lines = std::vector<std::string>;

struct Triggers : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Triggers");
  Journal j;

  GameObject& Volume(const char* name, Vector3 at, Vector3 size) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider>(BoxColliderDef{.size = size, .isTrigger = true});
    return o;
  }
  // A body on the root and the collider on a child, as the hero's skates are.
  GameObject& Hero(Vector3 at, RigidbodyDef body, const char* part = "Skate") {
    GameObject& root = scene.CreateObject("Hero");
    root.transform().SetPosition(at);
    root.AddComponent<Rigidbody>(body);
    GameObject& skate = scene.CreateObject(part, &root.transform());
    skate.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.2f});
    return root;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime.Step(0.02f);
  }
};

}  // namespace

TEST_F(Triggers, ABodyCrossingAVolumeIsHeardOnceEachWayByAllThreeObjects) {
  GameObject& volume = Volume("Volume", {0, 0, 5.05f}, {2, 2, 1});
  volume.AddComponent<Listener>(j, "Volume");
  GameObject& hero = Hero(Vec3::zero, {.velocity = {0, 0, 5}, .useGravity = false});
  hero.AddComponent<Listener>(j, "Hero");
  hero.AddComponent<Listener>(j, "Muted").SetEnabled(false);
  hero.transform().GetChild(0)->gameObject().AddComponent<Listener>(j, "Skate");

  // The skate (radius 0.2, 0.1 per step) first touches z = 4.55 at step 44 and leaves 5.55 after step 57.
  Steps(43);
  EXPECT_EQ(j.lines, Lines{});
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"Volume enter Skate", "Skate enter Volume", "Hero enter Volume"}));
  Steps(13);
  EXPECT_EQ(j.lines.size(), 3u);
  Steps(50);
  EXPECT_EQ(j.lines, (Lines{"Volume enter Skate", "Skate enter Volume", "Hero enter Volume", "Volume exit Skate",
                            "Skate exit Volume", "Hero exit Volume"}));
}

TEST(PhysicsWorld, ATriggerPairNeedsATriggerAndABodyAndTwoBodies) {
  struct Row {
    const char* what;
    bool firstTrigger, firstBody, secondTrigger, secondBody, sameBody;
    size_t lines;
  } rows[] = {
      {"static trigger on static collider", true, false, false, false, false, 0},
      {"two solids, one on a body", false, true, false, false, false, 0},
      {"trigger and solid of one body", true, true, false, false, true, 0},
      {"trigger on a body over a static solid", true, true, false, false, false, 2},
      {"static trigger over a kinematic body", true, false, false, true, false, 2},
      {"two triggers on two bodies", true, true, true, true, false, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Pairs");
    Journal j;
    GameObject& first = scene.CreateObject("First");
    GameObject& second = scene.CreateObject("Second", r.sameBody ? &first.transform() : nullptr);
    if (r.firstBody) first.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
    if (r.secondBody) second.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
    first.AddComponent<SphereCollider>(SphereColliderDef{.isTrigger = r.firstTrigger});
    second.AddComponent<SphereCollider>(SphereColliderDef{.isTrigger = r.secondTrigger});
    first.AddComponent<Listener>(j, "First");
    second.AddComponent<Listener>(j, "Second");
    runtime.Run(3, 0.02f);
    EXPECT_EQ(j.lines.size(), r.lines);
    EXPECT_EQ(PhysicsWorld::Current().ContactCount(), r.lines / 2);
  }
}

TEST_F(Triggers, ExitsComeFirstThenEntersEachSortedByCollider) {
  Volume("A", {0, 0, 0.5f}, {2, 2, 1});
  Volume("C", {0, 0, 1.6f}, {2, 2, 1});  // made before B, so heard before B
  Volume("B", {0, 0, 1.5f}, {2, 2, 1});
  GameObject& hero = Hero({0, 0, 0.5f}, {.isKinematic = true});
  hero.AddComponent<Listener>(j, "Hero");
  Steps(1);
  EXPECT_EQ(j.lines, Lines{"Hero enter A"});
  hero.GetComponent<Rigidbody>()->MovePosition({0, 0, 1.6f});
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"Hero enter A", "Hero exit A", "Hero enter C", "Hero enter B"}));
  EXPECT_FLOAT_EQ(hero.transform().position().z, 1.6f);
}

TEST_F(Triggers, TurningEitherColliderOffDeliversItsExitAtOnceAndOnlyOnce) {
  GameObject& volume = Volume("Volume", Vec3::zero, {2, 2, 2});
  GameObject& hero = Hero(Vec3::zero, {.isKinematic = true});
  hero.AddComponent<Listener>(j, "Hero");
  Steps(1);
  ASSERT_EQ(j.lines, Lines{"Hero enter Volume"});

  volume.SetActive(false);
  EXPECT_EQ(j.lines.back(), "Hero exit Volume");
  volume.SetActive(true);
  Steps(2);
  EXPECT_EQ(j.lines, (Lines{"Hero enter Volume", "Hero exit Volume", "Hero enter Volume"}));

  auto* skate = hero.transform().GetChild(0)->gameObject().GetComponent<SphereCollider>();
  skate->SetEnabled(false);
  EXPECT_EQ(j.lines.back(), "Hero exit Volume");  // the body hears its own part leave
  skate->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(j.lines.back(), "Hero enter Volume");

  scene.Destroy(volume);
  Steps(1);  // destroyed at the end of the frame, heard then
  Steps(3);
  EXPECT_EQ(j.lines, (Lines{"Hero enter Volume", "Hero exit Volume", "Hero enter Volume", "Hero exit Volume",
                            "Hero enter Volume", "Hero exit Volume"}));
  EXPECT_EQ(PhysicsWorld::Current().ContactCount(), 0u);
}

TEST_F(Triggers, ABodyTurnedOffLeavesItsVolumesAtTheNextStep) {
  Volume("Volume", Vec3::zero, {2, 2, 2});
  GameObject& hero = Hero(Vec3::zero, {.isKinematic = true});
  hero.AddComponent<Listener>(j, "Hero");
  Steps(1);
  auto* body = hero.GetComponent<Rigidbody>();
  body->SetEnabled(false);  // the skate is a static collider now: no pair with a static volume
  EXPECT_EQ(j.lines, Lines{"Hero enter Volume"});
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"Hero enter Volume", "Hero exit Volume"}));
  body->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"Hero enter Volume", "Hero exit Volume", "Hero enter Volume"}));
}

TEST_F(Triggers, UnloadingASceneIsHeardOnlyByTheScenesThatStay) {
  Scene& level = runtime.CreateScene("Level");
  GameObject& volume = level.CreateObject("Volume");
  volume.AddComponent<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}, .isTrigger = true});
  volume.AddComponent<Listener>(j, "Volume");
  GameObject& hero = Hero(Vec3::zero, {.isKinematic = true});
  hero.AddComponent<Listener>(j, "Hero");
  Steps(1);
  ASSERT_EQ(j.lines, (Lines{"Volume enter Skate", "Hero enter Volume"}));
  runtime.UnloadScene(level);
  EXPECT_EQ(j.lines, (Lines{"Volume enter Skate", "Hero enter Volume", "Hero exit Volume"}));
}

TEST_F(Triggers, ACallbackThatRemovesTheOtherColliderLeavesNoEnterUnanswered) {
  GameObject& gem = scene.CreateObject("Gem");
  gem.transform().SetPosition({0, 0, 1});
  gem.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.3f, .isTrigger = true});
  GameObject& hero = Hero(Vec3::zero, {.isKinematic = true}, "Left");
  GameObject& right = scene.CreateObject("Right", &hero.transform());
  right.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.2f});
  auto& listener = hero.AddComponent<Listener>(j, "Hero");
  listener.onEnter = [](Collider& other) { other.gameObject().SetActive(false); };  // collected
  Steps(1);
  hero.GetComponent<Rigidbody>()->MovePosition({0, 0, 1});  // both skates reach the gem in one step
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"Hero enter Gem", "Hero exit Gem"}));
}

TEST(Rigidbody, FallsUnderGravityAndMovesByItsVelocity) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Bodies");
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  auto& falling = scene.CreateObject("Falling").AddComponent<Rigidbody>();
  auto& gliding = scene.CreateObject("Gliding").AddComponent<Rigidbody>(
      RigidbodyDef{.velocity = {1, 0, 0}, .useGravity = false});
  auto& held = scene.CreateObject("Held").AddComponent<Rigidbody>(
      RigidbodyDef{.velocity = {1, 0, 0}, .isKinematic = true});
  runtime.Run(50, 0.02f);  // one second
  EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f);
  // Velocity first, then position: 9.81 * 0.02^2 * (1 + 2 + ... + 50).
  EXPECT_NEAR(falling.position().y, -9.81f * 0.0004f * 1275.0f, 1e-3f);
  EXPECT_NEAR(gliding.position().x, 1.0f, 1e-4f);
  EXPECT_EQ(gliding.velocity(), Vector3(1, 0, 0));
  EXPECT_EQ(held.position(), Vec3::zero);

  held.MovePosition({0, 3, 0});
  held.MoveRotation(Euler(0, 90, 0));
  EXPECT_EQ(held.position(), Vec3::zero);  // not before the step
  runtime.Step(0.02f);
  EXPECT_EQ(held.position(), Vector3(0, 3, 0));
  EXPECT_LT(Angle(held.rotation(), Euler(0, 90, 0)), 1e-3f);

  Physics::SetGravity({0, 0, 0});
  falling.SetVelocity(Vec3::zero);
  runtime.Run(10, 0.02f);
  EXPECT_EQ(falling.velocity(), Vec3::zero);
}

TEST(PhysicsWorld, EachRuntimeHasItsOwnWorld) {
  {
    Runtime first;
    Physics::SetGravity({0, -1, 0});
    first.CreateScene("A").CreateObject("Box").AddComponent<BoxCollider>();
    EXPECT_EQ(PhysicsWorld::Current().ColliderCount(), 1u);
  }
  Runtime second;
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  EXPECT_EQ(PhysicsWorld::Current().ColliderCount(), 0u);
  EXPECT_FALSE(Physics::Raycast({0, 0, -5}, Vec3::forward));
}

// Pair tests near a body read a list of nearby colliders kept between steps: a volume nudged
// onto a body at rest (within its fat box), moved away, moved back or added next to it must
// be heard all the same.
TEST_F(Triggers, VolumesMovedOrAddedNextToABodyAtRestAreHeard) {
  Hero(Vec3::zero, {.isKinematic = true});  // a skate of radius 0.2 at the origin
  GameObject& v = Volume("Gate", {0.75f, 0, 0}, Vector3(1));  // its near face 0.05 from the skate
  Steps(2);
  EXPECT_EQ(j.lines, Lines{});
  v.AddComponent<Listener>(j, "gate");

  v.transform().SetPosition({0.68f, 0, 0});  // a nudge: the volume keeps its leaf
  Steps(1);
  v.transform().SetPosition({5, 0, 0});
  Steps(1);
  v.transform().SetPosition({0.5f, 0, 0});
  Steps(1);
  GameObject& gem = Volume("Gem", {-0.25f, 0, 0}, Vector3(0.3f));  // clear of the gate
  gem.AddComponent<Listener>(j, "gem");
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"gate enter Skate", "gate exit Skate", "gate enter Skate", "gem enter Skate"}));

  gem.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});  // still touching: nothing new
  Steps(2);
  EXPECT_EQ(j.lines.size(), 4u);
}

// A collider re-parented under a body rides it: it pairs with static volumes and casts find it
// where the body takes it. Taken off again, it is a static collider once more, found where it is.
TEST_F(Triggers, AColliderReParentedOntoOrOffABodyFollowsIt) {
  Volume("Volume", Vec3::zero, {2, 2, 2}).AddComponent<Listener>(j, "Volume");
  GameObject& carrier = scene.CreateObject("Carrier");
  carrier.transform().SetPosition({0, 0, 10});
  auto& body = carrier.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
  GameObject& ball = scene.CreateObject("Ball");
  auto& sphere = ball.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.2f});
  auto seenAt = [&](float z) {  // a ray straight down onto the road at z meets the ball
    RaycastHit hit;
    return Physics::Raycast({0, 3, z}, Vec3::down, hit, 5.0f, Physics::kDefaultMask, QueryTriggerInteraction::Ignore) &&
           hit.collider.Get() == &sphere;
  };
  Steps(1);
  EXPECT_TRUE(seenAt(0));
  EXPECT_EQ(j.lines, Lines{});  // no body, no pair

  ball.transform().SetParent(&carrier.transform());  // stays at the origin, 10 behind the carrier
  body.MovePosition({0, 0, 10.1f});
  Steps(1);
  EXPECT_EQ(j.lines, Lines{"Volume enter Ball"});
  EXPECT_TRUE(seenAt(0.1f));
  body.MovePosition({0, 0, 30});
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"Volume enter Ball", "Volume exit Ball"}));
  EXPECT_TRUE(seenAt(20));
  EXPECT_FALSE(seenAt(0.1f));

  ball.transform().SetParent(nullptr);
  ball.transform().SetPosition({0, 0, 0.1f});
  Steps(1);
  EXPECT_EQ(j.lines.size(), 2u);  // a static collider in a static volume: no pair
  EXPECT_TRUE(seenAt(0.1f));
  EXPECT_FALSE(seenAt(20));
  body.MovePosition({0, 0, 0});
  Steps(1);
  EXPECT_TRUE(seenAt(0.1f));  // its old body moving does not take it along
}

// Each collider of a body pairs only with the volumes at its own place, also after one of them
// moves far from the others (past the leaves listed around it).
TEST_F(Triggers, EachColliderOfABodyMeetsOnlyTheVolumesAtItsOwnPlace) {
  GameObject& hero = Hero(Vec3::zero, {.isKinematic = true});
  GameObject& tail = scene.CreateObject("Tail", &hero.transform());
  tail.transform().SetPosition({0, 0, -10});
  tail.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.2f});
  for (auto [name, z] : {std::pair{"Nose", 0.0f}, {"Mid", -5.0f}, {"Back", -10.0f}, {"Far", -40.0f}})
    Volume(name, {0, 0, z}, Vector3(1)).AddComponent<Listener>(j, name);
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"Nose enter Skate", "Back enter Tail"}));

  tail.transform().SetPosition({0, 0, -40});
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"Nose enter Skate", "Back enter Tail", "Back exit Tail", "Far enter Tail"}));
}

// The leaves listed around a body know which are triggers: a collider turned into one, or out
// of one, next to a body at rest is heard at the next step.
TEST_F(Triggers, AColliderTurnedIntoATriggerAndBackNextToABodyAtRestIsHeard) {
  Hero(Vec3::zero, {.isKinematic = true});
  GameObject& wall = scene.CreateObject("Wall");
  wall.transform().SetPosition({0.5f, 0, 0});
  auto& box = wall.AddComponent<BoxCollider>(BoxColliderDef{.size = Vector3(1)});
  wall.AddComponent<Listener>(j, "wall");
  Steps(2);  // a solid wall against a solid skate: no pair
  EXPECT_EQ(j.lines, Lines{});
  box.SetIsTrigger(true);
  Steps(1);
  box.SetIsTrigger(false);
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"wall enter Skate", "wall exit Skate"}));
}

// A body's own collider turned into a trigger meets the solids around it, static or on another
// body, at the next step, and turned back it leaves them: what a collider with a body pairs
// with follows its flag.
TEST_F(Triggers, ABodysColliderTurnedIntoATriggerAndBackMeetsTheSolidsAroundIt) {
  GameObject& hero = Hero(Vec3::zero, {.isKinematic = true});
  auto& skate = *hero.transform().GetChild(0)->gameObject().GetComponent<SphereCollider>();
  hero.AddComponent<Listener>(j, "Hero");
  GameObject& wall = scene.CreateObject("Wall");
  wall.transform().SetPosition({0.5f, 0, 0});
  wall.AddComponent<BoxCollider>(BoxColliderDef{.size = Vector3(1)});
  GameObject& cart = scene.CreateObject("Cart");
  cart.transform().SetPosition({-0.3f, 0, 0});
  cart.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
  cart.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.2f});
  Steps(2);  // solids only: no pair
  EXPECT_EQ(j.lines, Lines{});
  skate.SetIsTrigger(true);
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"Hero enter Wall", "Hero enter Cart"}));
  skate.SetIsTrigger(false);
  Steps(1);
  EXPECT_EQ(j.lines, (Lines{"Hero enter Wall", "Hero enter Cart", "Hero exit Wall", "Hero exit Cart"}));
}
