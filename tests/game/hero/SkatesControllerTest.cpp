/*
 * Follows the player's finger down to the ground: a drag becomes an input, the controller turns
 * inputs into a split that moves and tilts the skates, and the skates report ground and boost
 * pads. The first fixture supplies runtime and scene, and the input fixture adds a touch screen
 * and a camera to it. The split runs from 0, skates together, to 1, fully apart, and stays where
 * it is until another input changes it. The controller takes inputs while enabled, so tests that
 * steer enable it first, while ResetPosition places the skates directly.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/input/TouchScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "game/hero/control/CharacterPlayerInput.h"
#include "game/hero/control/DragCorrector.h"
#include "support/HeroRig.h"

using namespace engine;

namespace {

struct SkatesAndGround : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Hero");

  void SetUp() override { AudioManager::Instance().Reset(); }
  void Frames(int n) { runtime.Run(n, 0.02f); }
};

TEST_F(SkatesAndGround, ClosedSkatesLoseGroundOverAGapSpreadSkatesKeepIt) {
  // The gap is open in the middle and has ground at the sides, so the width of the split alone
  // decides whether the skates are carried. A new runtime per case keeps the two rigs apart.
  for (float split : {0.0f, 1.0f}) {
    Runtime r;
    Scene& s = r.CreateScene("Gap");
    auto rig = herorig::Build(s, {herorig::Gap(40.0f)});
    rig.controller->ResetPosition(split);
    rig.PlaceAt(0.5);
    r.Run(2, 0.02f);
    const bool spread = split == 1.0f;
    EXPECT_EQ(rig.left->IsGrounded(), spread) << "split " << split;
    EXPECT_EQ(rig.right->IsGrounded(), spread) << "split " << split;
    EXPECT_EQ(rig.motor->IsGrounded(), spread) << "split " << split;
    // Each skate sits at 0.5 + 1.5 x split from the middle, which gives 0.5 when closed and 2.0
    // when spread, with the left one mirrored.
    EXPECT_NEAR(rig.right->transform().localPosition().x, spread ? 2.0f : 0.5f, 1e-5f);
    EXPECT_NEAR(rig.left->transform().localPosition().x, spread ? -2.0f : -0.5f, 1e-5f);
  }
}

TEST_F(SkatesAndGround, GroundCheckReportsDistanceAngleAndLayer) {
  auto rig = herorig::Build(scene, {herorig::Ramp(), herorig::Flat()});
  rig.Settle(runtime);
  Orvn::GroundCheck& g = *rig.left->groundCheck;
  EXPECT_TRUE(g.IsGrounded());
  EXPECT_NEAR(g.distanceToGround, 0.0f, 0.01f);  // the body sank a little under gravity since
  EXPECT_NEAR(g.GroundAngle(), 0.0f, 1e-3f);
  EXPECT_EQ(g.GroundLayer(), Orvn::HeroLayers::Ramp);
  EXPECT_NEAR(g.SpherecastRadius(), 0.05f, 1e-6f);
  // The cast starts 0.3 above the lowest point of the collider, yet the reported distance is close
  // to zero because it counts from the foot.
  EXPECT_NEAR(g.SpherecastOrigin().y - g.CapsuleColliderLowestPoint().y, 0.3f, 1e-5f);
}

TEST_F(SkatesAndGround, ADisabledColliderKeepsTheLastResult) {
  auto rig = herorig::Build(scene, {herorig::Flat(10.0f), herorig::Gap(40.0f)});
  rig.Settle(runtime);
  Orvn::GroundCheck& g = *rig.left->groundCheck;
  ASSERT_TRUE(g.IsGrounded());
  g.sphereCollider->SetEnabled(false);
  // The path is 50 long, so 0.6 is at 30, well past the ground that ends at 10.
  rig.PlaceAt(0.6);  // over the gap
  Frames(2);
  EXPECT_TRUE(g.IsGrounded());
  // The right skate, with its collider still on, shows that there really is no ground here.
  EXPECT_FALSE(rig.right->IsGrounded());
  g.sphereCollider->SetEnabled(true);
  Frames(1);
  EXPECT_FALSE(g.IsGrounded());
  // Without ground there is no layer to report, and -1 stands for that.
  EXPECT_EQ(g.GroundLayer(), -1);
}

TEST_F(SkatesAndGround, BothSkatesOnOnePadPlayOneSoundAndLightIt) {
  // A sound of 5 s is still playing when the second skate touches the pad, so a second start would
  // show in the play count.
  AudioManager::Instance().DefineGroup({.name = "Boost", .length = 5.0f});
  auto rig = herorig::Build(scene, {herorig::Boost(30.0f)});
  Orvn::SpeedBoostRepresentation& pad = *rig.pads.at(0);
  rig.Settle(runtime);
  // This property is -0.15 on an unlit pad and 1 on a lit one, and it returns once both skates
  // have left.
  EXPECT_FLOAT_EQ(pad.mRender->OwnMaterial().GetFloat(herorig::kBoostProperty), -0.15f);
  rig.PlaceAt(0.5);
  Frames(2);
  EXPECT_TRUE(rig.left->IsOnSpeedBoost());
  EXPECT_TRUE(rig.right->IsOnSpeedBoost());
  EXPECT_EQ(rig.left->currentSpeedBoostRepresentation.Get(), &pad);
  EXPECT_EQ(AudioManager::Instance().PlayCount("Boost"), 1);
  EXPECT_FLOAT_EQ(pad.mRender->OwnMaterial().GetFloat(herorig::kBoostProperty), 1.0f);
  rig.PlaceAt(0.9);
  Frames(2);
  EXPECT_FALSE(rig.left->IsOnSpeedBoost());
  EXPECT_FALSE(rig.right->IsOnSpeedBoost());
  EXPECT_FLOAT_EQ(pad.mRender->OwnMaterial().GetFloat(herorig::kBoostProperty), -0.15f);
  int fades = 0;
  // Each matching record adds one. At least one fade is asked for, since both skates leave the pad
  // and either may record its own.
  for (const AudioRecord& rec : AudioManager::Instance().Records())
    fades += rec.action == AudioAction::FadeOut && rec.group == "Boost" && rec.value == 0.3f;
  EXPECT_GE(fades, 1);
}

TEST_F(SkatesAndGround, ASkateKeepsItsPadOverANeighbouringPad) {
  auto rig = herorig::Build(scene, {herorig::Boost(30.0f), herorig::Boost(30.0f)});
  rig.PlaceAt(0.25);
  Frames(2);
  ASSERT_EQ(rig.right->currentSpeedBoostRepresentation.Get(), rig.pads[0]);
  // The second pad takes the place of the ground after the first, so the skate rolls from pad to pad.
  Transform& piece = *rig.pads[0]->transform().parent();
  // This is a copy of the child list, because destroying a part during the loop would change the
  // original.
  std::vector<Transform*> parts = piece.children();
  for (Transform* part : parts)
    if (part->gameObject().name() == "Ground" && part->localPosition().z > 20.0f) scene.DestroyImmediate(part->gameObject());
  rig.pads[1]->transform().SetPosition(rig.pads[0]->transform().position() + Vector3(0, 0, 10));
  // Ten units further on a path 60 long is 10 / 60, so the skate goes from 15 to 25, where the
  // moved second pad now lies.
  rig.PlaceAt(0.25 + 10.0 / 60.0);
  Frames(2);
  // The skate stays with the pad it entered first as long as it has not left boost ground in
  // between.
  EXPECT_EQ(rig.right->currentSpeedBoostRepresentation.Get(), rig.pads[0]);
}

TEST_F(SkatesAndGround, SplitStaysInRangeAndRollsTheSkatesOutward) {
  auto rig = herorig::Build(scene, {herorig::Flat()});
  rig.controller->SetEnabled(true);
  struct Step {
    float input, t;
  };
  // Inputs add up and the sum is held between 0 and 1: 0.3, unchanged by 0, then 2.3 cut to 1,
  // then 1 - 0.4 = 0.6, and -4.4 raised to 0.
  for (Step s : {Step{0.3f, 0.3f}, Step{0.0f, 0.3f}, Step{2.0f, 1.0f}, Step{-0.4f, 0.6f}, Step{-5.0f, 0.0f}}) {
    rig.controller->SetInputs(s.input);
    Frames(1);
    EXPECT_NEAR(rig.controller->t, s.t, 1e-5f) << "input " << s.input;
  }
  rig.controller->SetInputs(0.5f);
  Frames(1);
  // Half a split puts the skate at 0.5 + 0.5 x 1.5 = 1.25 and rolls it by 22.5 degrees.
  EXPECT_NEAR(rig.right->transform().localPosition().x, 1.25f, 1e-5f);
  EXPECT_NEAR(rig.right->transform().localEulerAngles().z, 22.5f, 1e-2f);
  // Angles are reported from 0 to 360, so the left skate's roll of -22.5 reads as 337.5.
  EXPECT_NEAR(360.0f - rig.left->transform().localEulerAngles().z, 22.5f, 1e-2f);
  // Sliding outward this frame turned the right skate's nose outward.
  EXPECT_GT(rig.right->transform().forward().x, 0.1f);
  rig.controller->SetInputs(0.0f);
  Frames(1);
  // The nose turns with the sliding, not with the split: without input it points straight ahead
  // again while the skates stay apart.
  EXPECT_NEAR(rig.right->transform().forward().x, 0.0f, 1e-3f);
  rig.controller->ResetPosition(0.25f);
  // The reset also clears the roll and takes effect without a frame; the position is 0.5 + 0.25 x
  // 1.5 = 0.875.
  EXPECT_EQ(rig.right->transform().localRotation(), QuaternionIdentity());
  EXPECT_NEAR(rig.right->transform().localPosition().x, 0.875f, 1e-5f);
}

TEST_F(SkatesAndGround, AHeldSplitKeepsTheSkatesPoseThroughATurnAndAPoseSetFromOutside) {
  auto rig = herorig::Build(scene, {herorig::Flat()});
  rig.controller->SetEnabled(true);
  Transform& right = rig.right->transform();
  rig.controller->SetInputs(0.5f);
  Frames(1);
  rig.controller->SetInputs(0.0f);
  // The sliding turn has to fade out first, so that the pose recorded next is the held one.
  Frames(2);
  const Quaternion held = right.localRotation();
  ASSERT_NEAR(right.localEulerAngles().z, 22.5f, 1e-2f);
  // Facing another way, the skate turns with the hero and keeps its pose in it.
  rig.hero->transform().SetRotation(Euler(0, 90, 0));
  Frames(1);
  EXPECT_LT(Angle(right.localRotation(), held), 1e-2f);
  EXPECT_NEAR(glm::dot(right.forward(), rig.hero->transform().forward()), 1.0f, 1e-4f);
  // A pose set from outside does not last: the next frame puts the held one back.
  right.SetLocalRotation(Euler(0, 40, 0));
  Frames(1);
  EXPECT_LT(Angle(right.localRotation(), held), 1e-2f);
}

TEST_F(SkatesAndGround, DisabledControllerIgnoresInputAndMutesTheScrape) {
  AudioManager::Instance().DefineGroup({.name = "SkateScrape", .loop = true});
  auto rig = herorig::Build(scene, {herorig::Flat()});
  rig.controller->SetInputs(0.5f);
  Frames(3);
  // Input given to a disabled controller does not reach the split, even after several frames.
  EXPECT_EQ(rig.controller->t, 0.0f);
  EXPECT_EQ(rig.controller->skateLoopAudio.volume(), 0.0f);
  rig.controller->SetEnabled(true);
  rig.controller->SetInputs(0.05f);
  Frames(1);
  EXPECT_GT(rig.controller->skateLoopAudio.volume(), 0.0f);
  EXPECT_LE(rig.controller->skateLoopAudio.volume(), 0.7f);
}

struct PlayerInput : SkatesAndGround {
  TouchScreen touches;
  Camera* cam = nullptr;
  void SetUp() override {
    SkatesAndGround::SetUp();
    // The current touch screen is a global pointer to this fixture's member, so TearDown has to
    // clear it before the member is destroyed.
    TouchScreen::SetCurrent(&touches);
    GameObject& o = scene.CreateObject("InputCamera");
    cam = &o.AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;  // 10 world units over the screen's height
  }
  void TearDown() override { TouchScreen::SetCurrent(nullptr); }
};

TEST_F(PlayerInput, DragRightSpreadsAndLiftingKeepsTheSpread) {
  auto rig = herorig::Build(scene, {herorig::Flat()});
  auto& player = rig.hero->AddComponent<Orvn::CharacterPlayerInput>();
  player.controller = rig.controller;
  player.mainCam = cam;
  rig.controller->SetEnabled(true);
  const float unitsPerPixel = 10.0f / static_cast<float>(Screen::height());
  touches.Press(0, {500, 900});
  Frames(1);
  // A new touch just sets the starting point; input comes from the movement between frames.
  EXPECT_EQ(rig.controller->horizontal, 0.0f);
  touches.Move(0, {600, 900});
  Frames(1);
  // Pixels become world units and are scaled by 0.6. On a screen 2000 pixels high, 100 pixels are
  // 0.5 units and give an input of 0.3.
  const float input = 0.6f * 100.0f * unitsPerPixel;
  EXPECT_NEAR(rig.controller->horizontal, input, 1e-4f);
  Frames(1);  // the finger rests: no input, and the controller has taken the last one
  EXPECT_EQ(rig.controller->horizontal, 0.0f);
  const float spread = rig.controller->t;
  // The controller started at zero, so after taking this one input its split equals it.
  EXPECT_NEAR(spread, input, 1e-4f);
  touches.Release(0);
  Frames(3);
  EXPECT_EQ(rig.controller->horizontal, 0.0f);
  EXPECT_FLOAT_EQ(rig.controller->t, spread);
}

TEST(DragCorrector, ScalesTheThresholdWithWholeDotsPerInch) {
  Orvn::DragCorrector c;
  // The expected values fit 6 pixels per 210 dots per inch, rounded down: 460 x 6 / 210 = 13.14
  // gives 13, and 100 gives 2.86 and so 2.
  for (auto [dpi, px] : std::vector<std::pair<float, int>>{{210.0f, 6}, {460.0f, 13}, {460.9f, 13}, {100.0f, 2}})
    EXPECT_EQ(c.ThresholdFor(dpi), px) << dpi;
  Runtime runtime;
  Scene& scene = runtime.CreateScene("UI");
  auto& root = scene.CreateObject("Canvas").AddComponent<UIRoot>();
  // The resolution has to be set before the corrector is added, because the threshold is checked
  // right after, without a step.
  Screen::SetDpi(460.0f);
  scene.CreateObject("Corrector").AddComponent<Orvn::DragCorrector>();
  EXPECT_FLOAT_EQ(root.dragThreshold, 13.0f);
  // The screen settings are global, so they are put back for the tests that follow.
  Screen::Reset();
}

}  // namespace
