/*
 * Drives the hero's camera components and checks the weights, offsets and follow targets they
 * leave on the virtual cameras. The HeroCamera fixture builds one controller and two mixers with
 * two child cameras each, then wires them together in SetUp. Tests set a target on the controller
 * and let the runtime step, because the blends approach their goal over several frames.
 * FollowTransform and VCamOffsetUpdater are tested in scenes of their own.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/hero/camera/CameraFollowOffsetStates.h"
#include "game/hero/camera/FollowTransform.h"
#include "game/hero/camera/HeroCameraController.h"

using namespace engine;
using Orvn::HeroCameraController;

struct HeroCamera : testing::Test {
  Runtime runtime;
  // Declaration order matters from here on: the scene needs the runtime, and the controller and
  // mixers are created in the scene by their initialisers.
  Scene& scene = runtime.CreateScene("Main");
  HeroCameraController& controller = scene.CreateObject("Hero Camera").AddComponent<HeroCameraController>();
  MixingCamera& slope = MakeMixer("Slope Mixer");
  MixingCamera& speed = MakeMixer("Speed Mixer");

  // The cameras are parented to the mixer's object in order, so weight 0 belongs to "a" and weight
  // 1 to "b".
  MixingCamera& MakeMixer(const char* name) {
    GameObject& o = scene.CreateObject(name);
    auto& m = o.AddComponent<MixingCamera>();
    scene.CreateObject("a", &o.transform()).AddComponent<VirtualCamera>();
    scene.CreateObject("b", &o.transform()).AddComponent<VirtualCamera>();
    return m;
  }
  void SetUp() override {
    controller.vFollowSlopeAndRegularMixer = &slope;
    controller.vFollowSpeedCameraMixers = {&speed};
  }
  // 200 frames of 0.02 make 4 seconds, long enough for a blend to come within the tests' tolerance
  // of 0.001.
  void Settle() { runtime.Run(200, 0.02f); }
};

TEST_F(HeroCamera, SlopeFramingFollowsDownhillPitchOnly) {
  struct Case {
    float angle, slopeWeight;
  };
  // The weight grows with the angle up to 10 degrees and is held between 0 and 1: 5 gives 0.5, 25
  // still gives 1, and -8 gives 0. The two weights add up to 1.
  for (Case c : {Case{5.0f, 0.5f}, Case{0.0f, 0.0f}, Case{-8.0f, 0.0f}, Case{10.0f, 1.0f}, Case{25.0f, 1.0f}}) {
    controller.SetGroundAngle(c.angle);
    Settle();
    EXPECT_NEAR(slope.GetWeight(1), c.slopeWeight, 1e-3f) << "angle " << c.angle;
    EXPECT_NEAR(slope.GetWeight(0), 1.0f - c.slopeWeight, 1e-3f) << "angle " << c.angle;
  }
}

TEST_F(HeroCamera, SpeedBlendGoesThroughTheCurveAndSettlesAtRest) {
  // The curve starts at 0.2, so a target of 0 rests at a weight of 0.2 instead of 0.
  controller.speedBlendCurve = AnimationCurve::Linear(0, 0.2f, 1, 1);
  controller.SetSpeedBlendTarget(0.0f);
  Settle();
  EXPECT_NEAR(speed.GetWeight(1), 0.2f, 1e-3f);
  controller.SetSpeedBlendTarget(1.0f);
  runtime.Step(0.02f);
  // One frame closes 3 x dt of the gap.
  EXPECT_NEAR(controller.currentSpeedBlend, 0.2f + 0.8f * 0.06f, 1e-4f);
}

TEST_F(HeroCamera, FollowTargetReachesEverySpeedChild) {
  GameObject& body = scene.CreateObject("Body");
  controller.SetFollowTarget(&body.transform());
  for (VirtualCamera* v : speed.ChildCameras()) EXPECT_EQ(v->follow.Get(), &body.transform());
  controller.SetFollowTarget(nullptr);
  for (VirtualCamera* v : speed.ChildCameras()) EXPECT_FALSE(v->follow);
}

TEST_F(HeroCamera, AHeroPutBackOnThePathIsFramedAtOnce) {
  GameObject& body = scene.CreateObject("Body");
  // Without damping the camera would reach any new place in one update, and the test couldn't tell
  // a snap from normal following.
  for (VirtualCamera* v : speed.ChildCameras()) v->damping = {1.0f, 1.0f, 1.0f};
  controller.SetFollowTarget(&body.transform());
  VirtualCamera& camera = *speed.ChildCameras()[0];
  for (int i = 0; i < 500; ++i) camera.UpdateState(0.02f);
  const Vector3 settled = camera.state().position;
  body.transform().SetPosition({0, 0, 200});  // revived far back along the path
  controller.SnapToTarget();
  // A single update must show the full 200 units of the jump, which a damped camera would cover
  // only in part.
  const Vector3 framed = camera.UpdateState(0.02f).position;
  EXPECT_NEAR(framed.z - settled.z, 200.0f, 1e-3f) << "no damped sweep from the old place";
}

TEST(FollowTransform, KeepsIgnoredAxesAndLerpsWhenAsked) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& target = scene.CreateObject("Target");
  target.transform().SetPosition({10, 20, 30});
  GameObject& follower = scene.CreateObject("Follower");
  follower.transform().SetPosition({1, 2, 3});
  auto& f = follower.AddComponent<Orvn::FollowTransform>();
  f.target = &target.transform();
  f.ignoreY = true;
  runtime.Step(0.02f);
  // X and z are taken from the target, while y keeps the follower's own 2.
  EXPECT_EQ(follower.transform().position(), Vector3(10, 2, 30));
  f.useLerp = true;
  target.transform().SetPosition({20, 20, 30});
  runtime.Step(0.02f);
  EXPECT_NEAR(follower.transform().position().x, 12.0f, 1e-4f);  // 10 x 0.02 of the gap
}

#include "game/hero/camera/VCamOffsetUpdater.h"

TEST(VCamOffsetUpdater, HalfwayValuesGiveTheDefaultsAndEndsTheRange) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  auto& cam = scene.CreateObject("Cam").AddComponent<VirtualCamera>();
  auto& u = scene.CreateObject("Tuner").AddComponent<Orvn::VCamOffsetUpdater>();
  u.vCam = &cam;
  u.defaultOffsetY = 4.0f;
  u.defaultOffsetZ = -8.0f;
  // With neither offset value set, the defaults come through unchanged, as they do for values of
  // one half.
  u.OnValueChanged();
  EXPECT_EQ(cam.followOffset, Vector3(0, 4, -8));
  u.followOffsetY = Orvn::BaseReference<float>(1.0f);
  u.followOffsetZ = Orvn::BaseReference<float>(0.0f);
  // The full range reaches 10 to each side of the default: 1 gives 4 + 10 = 14 for y and 0 gives
  // -8 - 10 = -18 for z.
  u.OnValueChanged();
  EXPECT_EQ(cam.followOffset, Vector3(0, 14, -18));
}
