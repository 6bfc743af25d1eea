/*
 * Drives a tap on a drifting object through real frames: the fixture builds camera and balloon,
 * Tap feeds the touch screen and steps the runtime, and the test reads the outcome from the rigid
 * body.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchScreen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/flow/Force.h"
#include "game/flow/Move.h"

namespace {

using namespace engine;

// A balloon ten metres in front of the main camera, floating up by Move, knocked by a tap.
struct Balloon : testing::Test {
  // Must stay above scene, whose initialiser calls into it.
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Balloon");
  GameObject* balloon = nullptr;
  Rigidbody* body = nullptr;

  void SetUp() override {
    GameObject& cam = scene.CreateObject("MainCamera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    balloon = &scene.CreateObject("Balloon");
    balloon->transform().SetPosition({0, 0, 10});
    balloon->AddComponent<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}});
    body = &balloon->AddComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
    balloon->AddComponent<Orvn::Move>().motion = {0, 0.5f, 0};
    balloon->AddComponent<Orvn::Force>();
  }
  // One step runs with the finger down and one after the release, so a frame sees the press and a
  // second tap starts fresh.
  void Tap(Vector2 at) {
    TouchScreen::Current().Press(0, at);
    runtime.Step(1.0f / 60.0f);
    TouchScreen::Current().Release(0);
    runtime.Step(1.0f / 60.0f);
  }
};

TEST_F(Balloon, ATapBesideItChangesNothingATapOnItKnocksItBackAndDown) {
  runtime.Run(10, 1.0f / 60.0f);
  // Ten steps of 0.02 at speed 0.5 give 0.1, although each frame lasts only 1/60.
  EXPECT_NEAR(balloon->transform().position().y, 10 * 0.5f * 0.02f, 1e-4f) << "a fixed step a frame";
  Tap({5.0f, 5.0f});  // a corner of the screen
  EXPECT_EQ(body->velocity(), Vector3(0.0f));
  EXPECT_FALSE(body->useGravity());

  // Computed after the first tap, because the balloon has kept rising since the start.
  const Vector3 on = Camera::main()->WorldToScreenPoint(balloon->transform().position());
  Tap({on.x, on.y});
  EXPECT_NEAR(body->velocity().z, -Orvn::Force::kForce * 0.02f, 1e-3f) << "backwards, one physics step of force";
  EXPECT_TRUE(body->useGravity());
}

}  // namespace
