/*
 * Covers what throws the hero or loose bodies through the air, what an obstacle does on
 * completion, and how a background generator's chances shift with position. A launch pad takes the
 * centre of the bounds it is handed, its target and its reach time, and gives the object a
 * ballistic velocity if that object can be propelled. An obstacle's core passes completion on to
 * handlers in its own object and its children. The launch tests share a fixture, while the others
 * build their scenes themselves.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/hero/background/ChangeChanceAlongAxis.h"
#include "game/hero/background/IObjectTypeLookup.h"
#include "game/hero/obstacles/ColouredObstaclesABTest.h"
#include "game/hero/obstacles/ObstacleCore.h"
#include "game/hero/obstacles/ObstacleCoreCallbacks.h"
#include "game/hero/obstacles/ObstacleHighlighter.h"
#include "game/hero/propulsion/PropelRigidbody.h"
#include "game/hero/propulsion/PropulsionPad.h"
#include "game/hero/propulsion/TrajectoryMath.h"
#include "support/HeroRig.h"

using namespace engine;
using namespace Orvn;

namespace {

struct Launch : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Launch");
  void SetUp() override { AudioManager::Instance().Reset(); }

  PropulsionPad& Pad(Vector3 at, Vector3 targetAt, float reachTime = 1.5f) {
    GameObject& target = scene.CreateObject("Target");
    target.transform().SetPosition(targetAt);
    GameObject& o = scene.CreateObject("Pad");
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider>(BoxColliderDef{.size = {2, 1, 2}, .isTrigger = true});
    auto& pad = o.AddComponent<PropulsionPad>();
    // The pad refers to the transform of a separate target object, so a test can clear the
    // reference without touching the object.
    pad.target = &target.transform();
    pad.reachTime = reachTime;
    pad.onTriggeredSfx = "Launch";
    return pad;
  }
  GameObject& Crate(Vector3 at) {
    GameObject& o = scene.CreateObject("Crate");
    o.transform().SetPosition(at);
    // Gravity is off, so a crate stays where it is put until a launch moves it.
    o.AddComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
    o.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.25f});
    // This behaviour is what lets a pad launch the crate; a plain object without it is refused.
    o.AddComponent<PropelRigidbody>();
    return o;
  }
};

TEST_F(Launch, ABodyLandsOnTheTargetAfterReachTime) {
  // The crate is dropped onto the pad; from the step it is launched it flies reachTime seconds.
  PropulsionPad& pad = Pad({0, 0, 0}, {3, 2, 12});
  int triggered = 0;
  pad.onTriggered.Add([&] { ++triggered; });
  // The crate spans y 0.05 to 0.55 and the pad's trigger reaches up to 0.5, so they overlap in the
  // very first step.
  GameObject& crate = Crate({0, 0.3f, 0});
  Rigidbody& body = *crate.GetComponent<Rigidbody>();
  runtime.Step(0.02f);
  ASSERT_EQ(triggered, 1);
  const Vector3 launchedFrom = crate.transform().position();
  // The launch velocity is computed for a body under gravity, so gravity has to be on for the
  // whole flight. Without it the crate would sail far above the target.
  body.SetUseGravity(true);
  runtime.Run(75, 0.02f);  // 1.5 s of physics steps
  // Stepping gravity at 0.02 s falls short of the exact arc by g x dt x t / 2 (0.15 here).
  EXPECT_LT(Distance(crate.transform().position(), Vector3(3, 2, 12)), 0.2f);
  // The start is over ten units away, so ending near the target proves a flight and not a short
  // hop.
  EXPECT_GT(Distance(launchedFrom, Vector3(3, 2, 12)), 10.0f);
  EXPECT_EQ(AudioManager::Instance().PlayCount("Launch"), 1);
}

TEST_F(Launch, VelocityIsBallisticAndANearTargetGoesStraightUp) {
  const float g = Magnitude(Physics::gravity());
  struct Case {
    Vector3 start, end;
    float time;
    Vector3 expected;
  };
  // Horizontal speed is distance over time, and the vertical part adds g x time / 2 to make up for
  // the fall: 3 / 2 + g x 2 / 2 = 1.5 + g. A target too close sideways loses its horizontal part
  // but keeps the vertical one.
  for (Case c : {Case{{0, 0, 0}, {4, 3, 10}, 2.0f, {2, 1.5f + g, 5}},
                 Case{{1, 1, 1}, {1.3f, 6, 1.3f}, 1.0f, {0, 5 + 0.5f * g, 0}},  // 0.42 away: too close
                 Case{{0, 0, 0}, {0.5f, 0, 0}, 1.0f, {0, 0.5f * g, 0}}}) {    // exactly at the limit
    Vector3 v = TrajectoryMath::CalculateVelocity(c.start, c.end, c.time);
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
  }
  // The distance is measured on the ground plane and the limit of 0.5 counts as too close, so 0.51
  // passes and the height of 9 plays no part.
  EXPECT_FALSE(TrajectoryMath::TargetTooClose({0, 0, 0}, {0.51f, 9, 0}));
}

TEST_F(Launch, InactivePadsAndObjectsWithoutBehaviourAreNotLaunched) {
  PropulsionPad& pad = Pad({0, 0, 0}, {0, 0, 10});
  GameObject& crate = Crate({20, 0, 0});
  GameObject& rock = scene.CreateObject("Rock");
  EXPECT_FALSE(pad.PropelObject(rock, {1, 1, 1}));
  // A reach time of zero would divide by zero and a negative one would throw the body backwards,
  // so either makes the pad inactive.
  for (float time : {0.0f, -1.0f}) {
    pad.reachTime = time;
    pad.HandleTrigger(crate, Bounds(crate.transform().position(), Vector3(1.0f)));
    EXPECT_EQ(crate.GetComponent<Rigidbody>()->velocity(), Vec3::zero);
  }
  // With a valid time restored, the cleared target is the one reason left for the pad to be
  // inactive.
  pad.reachTime = 1.0f;
  pad.target.Reset();
  EXPECT_FALSE(pad.PropulsionPadActive());
  pad.HandleTrigger(crate, Bounds(crate.transform().position(), Vector3(1.0f)));
  EXPECT_EQ(crate.GetComponent<Rigidbody>()->velocity(), Vec3::zero);
  // The sound belongs to a successful launch, so none of the refusals above plays it.
  EXPECT_EQ(AudioManager::Instance().PlayCount("Launch"), 0);
}

TEST_F(Launch, TheHeroIsLaunchedThroughItsMotor) {
  auto rig = herorig::Build(scene, {herorig::Flat()});
  PropulsionPad& pad = Pad({0, 0, 30}, {0, 0, 40}, 1.0f);
  // The arc starts at the centre of these bounds: (40 - 0) / 1 s = 40, where the pad's own
  // position would give 10. Hero and target are level, which leaves just the gravity term in y.
  pad.HandleTrigger(*rig.hero, Bounds(rig.hero->transform().position(), Vector3(1.0f)));
  EXPECT_NEAR(rig.body->velocity().z, 40.0f, 1e-4f);  // from the hero's centre, not the pad's
  EXPECT_NEAR(rig.body->velocity().y, 0.5f * Magnitude(Physics::gravity()), 1e-4f);
}

// Counts its calls, and sits beside the core to show that handlers on the core's own object are
// told as well.
struct Recorder : Component, IObstacleCompletedHandler {
  int calls = 0;
  void OnObstacleCompleted() override { ++calls; }
};

TEST(Obstacles, CompletingTellsEveryHandlerInTheTreeAndPlaysTheSound) {
  AudioManager::Instance().Reset();
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Obstacles");
  GameObject& root = scene.CreateObject("Obstacle");
  auto& core = root.AddComponent<ObstacleCore>();
  auto& own = root.AddComponent<Recorder>();
  GameObject& child = scene.CreateObject("Bar", &root.transform());
  auto& callbacks = child.AddComponent<ObstacleCoreCallbacks>();
  int bound = 0;
  callbacks.onObstacleCompleted.Add([&] { ++bound; });
  Material& shared = MaterialLibrary::Instance().Get("ObstacleShared");
  auto& renderer = child.AddComponent<MeshRenderer>(PrimitiveShape::Box, &shared);
  auto& light = child.AddComponent<ObstacleHighlighter>();
  light.highlightColor = Colors::green;
  const Vector3 rest = child.transform().position();
  runtime.Step(0.02f);
  // The three are the recorder on the root and the callbacks and the highlighter on the child.
  ASSERT_EQ(core.obstacleCompletedHandlers.size(), 3u);
  core.OnCompleted();
  EXPECT_TRUE(core.IsCompleted());
  EXPECT_EQ(own.calls, 1);
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(AudioManager::Instance().PlayCount("CollectBall"), 1);
  float lowest = rest.y;
  // The child ends where it began, so its final position alone would not show the movement. The
  // running minimum catches the dip.
  for (int i = 0; i < 30; ++i) {
    runtime.Step(0.02f);
    lowest = std::min(lowest, child.transform().position().y);
  }
  EXPECT_LT(lowest, rest.y - 0.1f);  // knocked down, then back
  // The highlighter writes to the renderer's own material, because a change to the shared one
  // would light up each obstacle using it.
  EXPECT_EQ(renderer.OwnMaterial().GetColorProperty(ObstacleHighlighter::kLightTint), Colors::green);
  EXPECT_FLOAT_EQ(renderer.OwnMaterial().GetFloat(ObstacleHighlighter::kAmbientPower), 0.7f);
  EXPECT_FALSE(shared.HasFloat(ObstacleHighlighter::kAmbientPower));  // other obstacles stay as they are
  EXPECT_NEAR(child.transform().position().y, rest.y, 1e-4f);
}

TEST(Obstacles, TheColouredVariantRepaintsOnlyWhenSwitchedOn) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Obstacles");
  Material& plain = MaterialLibrary::Instance().Get("Plain");
  Material& colour = MaterialLibrary::Instance().Get("Coloured");
  GameObject& root = scene.CreateObject("Obstacle");
  // The root is inactive while the variant gets its material and renderers, so it wakes up fully
  // set up and reads the flag then.
  root.SetActive(false);
  auto& a = scene.CreateObject("A", &root.transform()).AddComponent<MeshRenderer>(PrimitiveShape::Box, &plain);
  auto& b = scene.CreateObject("B", &root.transform()).AddComponent<MeshRenderer>(PrimitiveShape::Box, &plain);
  auto& ab = root.AddComponent<ColouredObstaclesABTest>();
  ab.overrideMaterial = &colour;
  ab.SearchForMeshRenderers();
  ASSERT_EQ(ab.mRenderers.size(), 2u);
  root.SetActive(true);  // the remote flag is off by default
  EXPECT_FALSE(ab.Enabled());
  EXPECT_EQ(a.material(), &plain);
  // Apply takes the decision as its argument, so the repaint can be tested without turning the
  // remote flag on.
  ab.Apply(true);
  EXPECT_EQ(a.material(), &colour);
  EXPECT_EQ(b.material(), &colour);
}

// Hands out pointers to its own fields, so the blend writes the chances straight into it. An
// unknown name gives null.
struct Grid : Component, IObjectTypeLookup {
  float towers = 0.5f, pyramids = 0.5f;
  float* ObjectTypeChance(std::string_view name) override {
    return name == "Towers" ? &towers : name == "Pyramids" ? &pyramids : nullptr;
  }
};

TEST(ChangeChanceAlongAxis, BlendsTheTwoChancesBetweenTheBounds) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Background");
  GameObject& o = scene.CreateObject("Universe");
  auto& grid = o.AddComponent<Grid>();
  auto& blend = o.AddComponent<Orvn::ChangeChanceAlongAxis>();
  blend.axis = Axis::Z;
  blend.lower = 10.0f;
  blend.upper = 30.0f;
  blend.lowerType = "Towers";
  blend.upperType = "Pyramids";
  struct Case {
    float z, towers, pyramids;
  };
  // At z = 15 the position is (15 - 10) / (30 - 10) = 0.25 of the way, so the upper type gets 0.25
  // and the lower 0.75. Outside the bounds the share stays at 0 or 1.
  for (Case c : {Case{0, 1, 0}, Case{10, 1, 0}, Case{15, 0.75f, 0.25f}, Case{30, 0, 1}, Case{99, 0, 1}}) {
    // The x and y values are there to show that the chosen axis alone counts.
    o.transform().SetPosition({100, -50, c.z});
    runtime.Step(0.02f);
    EXPECT_FLOAT_EQ(grid.towers, c.towers) << c.z;
    EXPECT_FLOAT_EQ(grid.pyramids, c.pyramids) << c.z;
  }
  blend.upperType.clear();  // both names are needed
  o.transform().SetPosition({0, 0, 0});
  runtime.Step(0.02f);
  // The zero is left over from z = 99. A blend still running would have set it to 1 at z = 0.
  EXPECT_FLOAT_EQ(grid.towers, 0.0f);
}

}  // namespace
