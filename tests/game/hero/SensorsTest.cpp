/*
 * Places blocks around a sensor and checks which of them it reports, in what order and when they
 * leave again. Ray, box cast, sphere, camera and trigger volume sensors share one base with a
 * component list and enter, stay and exit events. The fixture writes enters and exits into a
 * journal of lines, so a test can compare the whole sequence at once. A sensor therefore has to be
 * listened to before the first frame, and blocks are moved between frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/hero/sensors/BoxCastAwareness.h"
#include "game/hero/sensors/CameraAwareness.h"
#include "game/hero/sensors/GenericTriggerVolumeWithCallbacks.h"
#include "game/hero/sensors/RayAwareness.h"
#include "game/hero/sensors/SphereAwareness.h"

using namespace engine;
using namespace Orvn;

namespace {

struct Sensors : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Sensors");
  std::vector<std::string> journal;

  GameObject& Block(const char* name, Vector3 at, Vector3 size = Vector3(1.0f), int layer = 0) {
    GameObject& o = scene.CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider>(BoxColliderDef{.size = size});
    return o;
  }
  void Listen(AwarenessComponentBase& s) {
    // An exit can arrive with null when the component was destroyed before the sensor noticed, so
    // the name needs a fallback.
    auto name = [](Component* c) { return c ? c->gameObject().name() : std::string("(gone)"); };
    s.OnComponentEnter.Add([this, name](Component* c) { journal.push_back("enter " + name(c)); });
    s.OnComponentExit.Add([this, name](Component* c) { journal.push_back("exit " + name(c)); });
  }
  // Creates the sensor on an object of its own and attaches the journal at once, so the first
  // enter is not missed.
  template <typename T>
  T& Sensor(Vector3 at = Vector3(0.0f)) {
    GameObject& o = scene.CreateObject("Sensor");
    o.transform().SetPosition(at);
    T& s = o.AddComponent<T>();
    Listen(s);
    return s;
  }
  Transform& Point(Vector3 at) {
    GameObject& o = scene.CreateObject("End");
    o.transform().SetPosition(at);
    return o.transform();
  }
  void Frame() {
    // Blocks are moved through their transforms. Passing the new positions to the physics world
    // before the step lets the sensors query where the blocks are now.
    Physics::SyncTransforms();
    runtime.Step(0.02f);
  }
  using Lines = std::vector<std::string>;
};

TEST_F(Sensors, SingleRaySwitchesToANearerColliderExitBeforeEnter) {
  auto& ray = Sensor<RayAwareness>();
  ray.RayEnd = &Point({0, 0, 20});
  Block("Far", {0, 0, 15});
  Frame();
  GameObject& near = Block("Near", {0, 0, 5});
  Frame();
  near.SetActive(false);
  Frame();  // the ray sees Far again
  // When one collider replaces another in a single frame, the old one leaves before the new one
  // enters, so a listener does not hold two at a time.
  EXPECT_EQ(journal, (Lines{"enter Far", "exit Far", "enter Near", "exit Near", "enter Far"}));
  ASSERT_EQ(ray.ComponentsInAwareness.size(), 1u);
}

TEST_F(Sensors, AllModeListsEverythingOnTheWayAndABadModeIsAnError) {
  auto& box = Sensor<BoxCastAwareness>();
  box.RayEnd = &Point({0, 0, 20});
  box.RaycastType = RaycastType::RaycastAll;
  // The cast box covers x from -1 to 1. A starts at x = 0.3 and B ends at -0.3, so both are hit
  // although a thin ray along the middle would miss them; Aside begins at 4.5.
  box.boxSize = {2, 2, 2};
  Block("A", {0.8f, 0, 5});
  GameObject& b = Block("B", {-0.8f, 0, 10});
  Block("Aside", {5, 0, 10});
  Frame();
  EXPECT_EQ(journal, (Lines{"enter A", "enter B"}));
  b.transform().SetPosition({5, 5, 5});
  Frame();
  EXPECT_EQ(journal.back(), "exit B");
  // Seven is not a value of the enumeration, and the exception from the sensor comes out through
  // the step.
  box.RaycastType = static_cast<RaycastType>(7);
  EXPECT_THROW(Frame(), std::out_of_range);
}

TEST_F(Sensors, FiltersByLayerAndByTagSubstringWithoutEventsForRefusals) {
  auto& sphere = Sensor<SphereAwareness>();
  sphere.Radius = 3.0f;
  sphere.FilterByLayer = true;
  sphere.LayersDetected = LayerMask::Of({9});
  sphere.FilterByTag = true;
  // A tag passes when it is contained in an entry of this list, not the other way round. "Enemy"
  // is part of "EnemyBig" and passes, while "GemRush" is longer than "Gem" and fails.
  sphere.TagsDetected.TagList = {"EnemyBig", "Gem"};
  struct Case {
    const char* name;
    int layer;
    const char* tag;
  };
  // WrongLayer has a listed tag and WrongTag a detected layer, which shows that both filters have
  // to agree.
  for (Case c : {Case{"Taken", 9, "Enemy"}, Case{"WrongLayer", 3, "Gem"}, Case{"WrongTag", 9, "Hazard"},
                 Case{"Whole", 9, "Gem"}, Case{"Longer", 9, "GemRush"}})
    Block(c.name, {0, 0, 1}, Vector3(0.5f), c.layer).SetTag(c.tag);
  Frame();
  Frame();  // sensed again: nothing is listed twice
  EXPECT_EQ(journal, (Lines{"enter Taken", "enter Whole"}));
  EXPECT_TRUE(sphere.TagCheckPassed("Big"));
  EXPECT_FALSE(sphere.TagCheckPassed("EnemyBigger"));
}

// What a sensor lists changes only by what it finds: the same set in another order moves
// nothing, and one swapped for another at the same count is an exit and an enter.
TEST_F(Sensors, TheSameFindsInAnotherOrderRaiseNothing) {
  auto& ray = Sensor<RayAwareness>();
  ray.RayEnd = &Point({0, 0, 20});
  ray.RaycastType = RaycastType::RaycastAll;
  GameObject& a = Block("A", {0, 0, 5});
  GameObject& b = Block("B", {0, 0, 10});
  Frame();
  a.transform().SetPosition({0, 0, 15});  // found nearest first: B, then A
  Frame();
  EXPECT_EQ(journal, (Lines{"enter A", "enter B"}));
  // One leaves and one arrives, so the count stays at two. Comparing counts alone would miss the
  // change.
  b.transform().SetPosition({5, 5, 5});
  Block("C", {0, 0, 8});
  Frame();
  EXPECT_EQ(journal, (Lines{"enter A", "enter B", "exit B", "enter C"}));
  ASSERT_EQ(ray.ComponentsInAwareness.size(), 2u);
  // C is nearer than A now, but the list keeps the order of entering and not the order of
  // distance.
  EXPECT_EQ(&ray.ComponentsInAwareness[0]->gameObject(), &a);
}

TEST_F(Sensors, DeactivatedAndDestroyedObjectsLeaveOnTheNextFrame) {
  auto& sphere = Sensor<SphereAwareness>();
  sphere.Radius = 3.0f;
  GameObject& a = Block("A", {0, 0, 1});
  GameObject& b = Block("B", {0, 0, -1});
  GameObject& c = Block("C", {1, 0, 0});
  Frame();
  // Three ways to vanish: A still exists but is inactive, B can still be named when its exit is
  // raised, and C is gone at once, so its exit carries null.
  a.SetActive(false);
  scene.Destroy(b);
  scene.DestroyImmediate(c);
  Frame();
  EXPECT_EQ(journal, (Lines{"enter A", "enter B", "enter C", "exit A", "exit B", "exit (gone)"}));
  EXPECT_TRUE(sphere.ComponentsInAwareness.empty());
}

TEST_F(Sensors, DisablingEmptiesTheListWithoutExits) {
  auto& sphere = Sensor<SphereAwareness>();
  sphere.Radius = 3.0f;
  int stays = 0;
  sphere.OnComponentStay.Add([&](Component*) { ++stays; });
  Block("A", {0, 0, 1});
  Frame();
  Frame();
  // The first frame raises an enter and no stay; the second raises the single stay.
  EXPECT_EQ(stays, 1);
  sphere.SetEnabled(false);
  // The list is emptied by the call itself, without waiting for a frame.
  EXPECT_TRUE(sphere.ComponentsInAwareness.empty());
  sphere.SetEnabled(true);
  Frame();
  // The second enter has no exit before it, so a listener that pairs enters with exits must reset
  // itself when a sensor is disabled.
  EXPECT_EQ(journal, (Lines{"enter A", "enter A"}));
}

TEST_F(Sensors, CameraCountsAnObjectWithOneVisibleUnblockedCorner) {
  GameObject& eye = scene.CreateObject("Eye");
  eye.AddComponent<Camera>().fieldOfView = 60.0f;
  auto& cam = eye.AddComponent<CameraAwareness>();
  Listen(cam);
  cam.DetectionRange = 20.0f;
  cam.CameraBlockingLayers = LayerMask::Of({12});
  Block("InView", {0, 0, 8});
  Block("Behind", {0, 0, -8});
  // Mostly off to the side: only its inner corners are inside the view.
  Block("EdgeOfView", {3.0f, 0, 8}, {2.0f, 1.0f, 1.0f});
  Block("Hidden", {-3, 0, 12});
  // Seen from the eye, Hidden's corners cross z = 6 at x between about -1.8 and -1.2. The wall
  // covers -5 to -1 there and blocks them all, yet it is reported itself although it is on the
  // blocking layer.
  Block("Wall", {-3, 0, 6}, {4, 4, 0.5f}, 12);
  Frame();
  // All three enter in the same frame, and their order among themselves is not being tested.
  std::sort(journal.begin(), journal.end());
  EXPECT_EQ(journal, (Lines{"enter EdgeOfView", "enter InView", "enter Wall"}));
}

TEST_F(Sensors, TriggerVolumeCallbacksFollowTheBaseEvents) {
  GameObject& volume = scene.CreateObject("Volume");
  volume.AddComponent<BoxCollider>(BoxColliderDef{.size = {4, 4, 4}, .isTrigger = true});
  auto& t = volume.AddComponent<GenericTriggerVolumeWithCallbacks>();
  Listen(t);
  t.onEnter.Add([&](GameObject& o) { journal.push_back("callback enter " + o.name()); });
  t.onExit.Add([&](GameObject& o) { journal.push_back("callback exit " + o.name()); });
  GameObject& ball = scene.CreateObject("Ball");
  ball.transform().SetPosition({0, 0, -6});
  ball.AddComponent<Rigidbody>(RigidbodyDef{.velocity = {0, 0, 20}, .useGravity = false});
  ball.AddComponent<SphereCollider>();
  // Forty steps at 20 units a second move the ball 16 units, from z = -6 to 10, right through the
  // volume between -2 and 2.
  runtime.Run(40, 0.02f);
  EXPECT_EQ(journal, (Lines{"enter Ball", "callback enter Ball", "exit Ball", "callback exit Ball"}));
}

}  // namespace
