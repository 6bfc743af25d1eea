#include <gtest/gtest.h>

#include "engine/camerarig/CameraBrain.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

struct CameraRig : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& hero = scene.CreateObject("Hero");
  GameObject& cameraObject = scene.CreateObject("Main Camera");
  CameraBrain& brain = cameraObject.AddComponent<CameraBrain>();

  VirtualCamera& AddCamera(const char* name, int priority, Vector3 offset, Transform* parent = nullptr) {
    GameObject& o = scene.CreateObject(name, parent);
    auto& v = o.AddComponent<VirtualCamera>();
    v.priority = priority;
    v.follow = &hero.transform();
    v.lookAt = &hero.transform();
    v.followOffset = offset;
    return v;
  }
};

TEST_F(CameraRig, FollowsBehindTheTargetsHeadingAndLooksAtIt) {
  AddCamera("Follow", 10, {0, 4, -8});
  hero.transform().SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));  // heading along +x
  runtime.Step(0.02f);
  Vector3 p = cameraObject.transform().position();
  EXPECT_NEAR(p.x, 2.0f, 1e-4f);  // 8 behind along -x
  EXPECT_NEAR(p.y, 4.0f, 1e-4f);
  EXPECT_NEAR(p.z, 0.0f, 1e-4f);
  Vector3 toHero = Normalized(hero.transform().position() - p);
  EXPECT_GT(glm::dot(cameraObject.transform().forward(), toHero), 0.9999f);
}

// A camera whose target is taken away (the hero falls apart) holds its last shot; one that
// never had a target films from its own object.
TEST_F(CameraRig, ACameraThatLosesItsTargetHoldsItsShot) {
  VirtualCamera& v = AddCamera("Follow", 10, {0, 4, -8});
  hero.transform().SetPosition({0, 0, 100});
  runtime.Run(5, 0.02f);
  const Vector3 shot = cameraObject.transform().position();
  ASSERT_NEAR(shot.z, 92.0f, 1e-3f);
  v.follow = nullptr;
  v.lookAt = nullptr;
  runtime.Run(5, 0.02f);
  EXPECT_NEAR(glm::length(cameraObject.transform().position() - shot), 0.0f, 1e-4f);

  GameObject& fixed = scene.CreateObject("Fixed");
  fixed.transform().SetPosition({5, 6, 7});
  fixed.AddComponent<VirtualCamera>().priority = 20;
  runtime.Run(300, 0.02f);  // past any blend
  EXPECT_NEAR(glm::length(cameraObject.transform().position() - Vector3(5, 6, 7)), 0.0f, 1e-3f);
}

TEST_F(CameraRig, HighestPriorityWinsAndTheSwitchBlends) {
  AddCamera("Low", 5, {0, 2, -4});
  runtime.Step(0.02f);
  VirtualCamera& high = AddCamera("High", 20, {0, 10, -20});
  runtime.Step(0.02f);
  EXPECT_EQ(brain.ActiveCamera(), &high);
  EXPECT_TRUE(brain.IsBlending());
  float midway = cameraObject.transform().position().y;
  EXPECT_GT(midway, 2.0f);
  EXPECT_LT(midway, 10.0f);
  runtime.Run(40, 0.02f);
  EXPECT_NEAR(cameraObject.transform().position().y, 10.0f, 1e-4f);
}

TEST_F(CameraRig, MixingCameraBlendsChildrenByWeight) {
  GameObject& mixerObject = scene.CreateObject("Mixer");
  auto& mixer = mixerObject.AddComponent<MixingCamera>();
  AddCamera("Slow", 0, {0, 2, -4}, &mixerObject.transform());
  AddCamera("Fast", 0, {0, 6, -4}, &mixerObject.transform());
  mixer.SetWeight(0, 0.25f);
  mixer.SetWeight(1, 0.75f);
  runtime.Step(0.02f);
  EXPECT_EQ(brain.ActiveCamera(), &mixer);  // children of a mixer are never chosen alone
  EXPECT_NEAR(cameraObject.transform().position().y, 5.0f, 1e-4f);
}

// What the brain and the mixers remember of the hierarchy follows it when it changes.
TEST_F(CameraRig, MixerMembershipFollowsTheHierarchy) {
  GameObject& holder = scene.CreateObject("Holder");
  VirtualCamera& a = AddCamera("A", 0, {0, 2, -4}, &holder.transform());
  VirtualCamera& b = AddCamera("B", 20, {0, 6, -4}, &holder.transform());
  runtime.Step(0.02f);
  EXPECT_EQ(brain.ActiveCamera(), &b);  // a plain parent: its cameras stand alone

  auto& mixer = holder.AddComponent<MixingCamera>();  // now they are a mixer's children, even B of 20
  mixer.SetWeight(0, 1.0f);
  mixer.SetWeight(1, 0.0f);
  runtime.Step(0.02f);
  EXPECT_EQ(brain.ActiveCamera(), &mixer);
  EXPECT_EQ(mixer.ChildCameras(), (std::vector<VirtualCamera*>{&a, &b}));

  b.transform().SetAsFirstSibling();  // weights go by child order
  a.SetEnabled(false);                // a disabled child is left out
  EXPECT_EQ(mixer.ChildCameras(), (std::vector<VirtualCamera*>{&b}));
  a.SetEnabled(true);
  VirtualCamera& c = AddCamera("C", 0, {0, 9, -4}, &holder.transform());
  EXPECT_EQ(mixer.ChildCameras(), (std::vector<VirtualCamera*>{&b, &a, &c}));

  // A child's camera replaced on the same object is the one blended.
  GameObject& bObject = b.gameObject();
  scene.DestroyImmediate(b);
  VirtualCamera& b2 = bObject.AddComponent<VirtualCamera>();
  EXPECT_EQ(mixer.ChildCameras(), (std::vector<VirtualCamera*>{&b2, &a, &c}));

  c.transform().SetParent(nullptr);  // moved out: stands alone again
  c.priority = 50;
  runtime.Step(0.02f);
  EXPECT_EQ(brain.ActiveCamera(), &c);

  scene.Destroy(mixer);  // a mixer on its way out no longer holds its children
  c.priority = 0;
  a.priority = 40;
  runtime.Step(0.02f);
  EXPECT_EQ(brain.ActiveCamera(), &a);
}

TEST_F(CameraRig, TracksATargetThatTurnsOrIsSwapped) {
  VirtualCamera& cam = AddCamera("Follow", 10, {0, 0, -8});
  GameObject& other = scene.CreateObject("Other");
  other.transform().SetPositionAndRotation({0, 0, 100}, Euler(0, 180, 0));
  runtime.Step(0.02f);
  EXPECT_NEAR(cameraObject.transform().position().z, -8.0f, 1e-4f);
  cam.Snap();
  hero.transform().SetRotation(Euler(0, 90, 0));  // turned in place: now 8 behind along -x
  runtime.Step(0.02f);
  EXPECT_NEAR(cameraObject.transform().position().x, -8.0f, 1e-4f);
  cam.Snap();
  cam.follow = &other.transform();  // another target, facing back: 8 behind it along +z
  runtime.Step(0.02f);
  EXPECT_NEAR(cameraObject.transform().position().z, 108.0f, 1e-4f);
}
