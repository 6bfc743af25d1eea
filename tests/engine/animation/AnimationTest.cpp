/*
 * Covers the two-bone leg solver, the animator's parameters and clock, and the ragdoll, on scenes
 * built by hand in a Runtime. The leg tests place the target, solve once without stepping the
 * runtime and read world positions back. The animator and ragdoll tests advance time in fixed 0.02
 * s steps, so elapsed time can be checked against simple sums.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/LegIK.h"
#include "engine/animation/Ragdoll.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

struct Leg : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& hips = scene.CreateObject("Hips");
  GameObject& thigh = scene.CreateObject("LeftThigh", &hips.transform());
  GameObject& calf = scene.CreateObject("LeftCalf", &thigh.transform());
  GameObject& foot = scene.CreateObject("LeftFoot", &calf.transform());
  GameObject& target = scene.CreateObject("Target");
  LegChain chain;
  void SetUp() override {
    // With the hips at y = 1 and two segments of 0.5, the calf rests at y = 0.5 and the foot at
    // the origin: a straight leg of length 1.
    hips.transform().SetPosition({0, 1, 0});
    calf.transform().SetLocalPosition({0, -0.5f, 0});
    foot.transform().SetLocalPosition({0, -0.5f, 0});
    chain.thigh = &thigh.transform();
    chain.calf = &calf.transform();
    chain.foot = &foot.transform();
    chain.target = &target.transform();
  }
};

TEST_F(Leg, FootReachesAReachableTargetWithTheKneeForward) {
  // The target is sqrt(0.04 + 0.49 + 0.01), about 0.73, from the thigh. That is shorter than the
  // leg, so the knee has to bend to reach it.
  target.transform().SetPosition({0.2f, 0.3f, 0.1f});
  LegIK::Solve(chain);
  EXPECT_LT(Distance(foot.transform().position(), target.transform().position()), 1e-3f);
  EXPECT_NEAR(Distance(thigh.transform().position(), calf.transform().position()), 0.5f, 1e-4f);  // bones keep length
  EXPECT_GT(calf.transform().position().z, 0.1f);  // bent toward the bend hint (+z)
}

TEST_F(Leg, ZeroWeightLeavesThePoseAlone) {
  target.transform().SetPosition({0.3f, 0.5f, 0});
  // The target is within reach (about 0.58 away), so an unmoved foot can be put down to the weight
  // alone.
  chain.positionWeight = 0.0f;
  LegIK::Solve(chain);
  EXPECT_EQ(foot.transform().position(), Vector3(0, 0, 0));
}

TEST(Animator, KeepsParametersAndConsumesTriggersOnce) {
  Runtime runtime;
  auto& a = runtime.CreateScene("Main").CreateObject("Body").AddComponent<Animator>();
  a.SetBool("Dancing", true);
  a.SetFloat("SpeedBlend", 0.4f);
  a.SetTrigger("Jump");
  EXPECT_TRUE(a.GetBool("Dancing"));
  // A parameter that was never set reads as false.
  EXPECT_FALSE(a.GetBool("Grounded"));
  EXPECT_FLOAT_EQ(a.GetFloat("SpeedBlend"), 0.4f);
  EXPECT_TRUE(a.ConsumeTrigger("Jump"));
  EXPECT_FALSE(a.ConsumeTrigger("Jump"));
  a.Play("Breaking");
  // Ten steps of 0.02 s give the 0.2 s expected of the state's clock.
  runtime.Run(10, 0.02f);
  EXPECT_EQ(a.currentState(), "Breaking");
  EXPECT_NEAR(a.stateTime(), 0.2f, 1e-4f);
}

TEST(Ragdoll, PartsFallWhenDeadAndReturnWhenAlive) {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& body = scene.CreateObject("Body");
  GameObject& torso = scene.CreateObject("Torso", &body.transform());
  torso.AddComponent<MeshRenderer>();
  torso.transform().SetLocalPosition({0, 1, 0});
  // A hat rides on the torso instead of tumbling on its own.
  GameObject& hat = scene.CreateObject("Hat", &torso.transform());
  hat.AddComponent<MeshRenderer>();
  hat.SetTag(Ragdoll::kAttachedTag);
  hat.transform().SetLocalPosition({0, 0.5f, 0});
  auto& ragdoll = body.AddComponent<Ragdoll>();
  // Layer 18 applies from Setup on and 19 once dead. The tagged hat has a renderer too, yet is not
  // counted as a part.
  ragdoll.Setup(body.transform(), 18, 19);
  EXPECT_EQ(torso.layer(), 18);
  EXPECT_EQ(ragdoll.PartCount(), 1u);
  ragdoll.SetState(Ragdoll::State::Dead);
  runtime.Run(25, 0.02f);
  EXPECT_LT(torso.transform().position().y, 0.0f);  // about 1.2 m after half a second
  EXPECT_EQ(torso.layer(), 19);
  EXPECT_EQ(hat.layer(), 19);
  // The hat changes layer with the torso but keeps its local offset, so it falls as the torso's
  // child.
  EXPECT_EQ(hat.transform().localPosition(), Vector3(0, 0.5f, 0));
  ragdoll.SetState(Ragdoll::State::Alive);
  EXPECT_EQ(torso.transform().localPosition(), Vector3(0, 1, 0));
}
