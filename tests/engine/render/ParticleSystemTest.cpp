/*
 * Runs particle systems frame by frame and checks how many particles live, where they are and what
 * colour they get. The fixture puts one system on an object, and Frames advances the runtime in
 * steps of 1/60 s, so a rate of 60 means one particle a frame. Tests set the public fields first
 * and then call Play, or enable the object, because the burst is thrown at that moment.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {
struct ParticleSystemTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  GameObject& go = scene.CreateObject("Sparks");
  ParticleSystem& ps = go.AddComponent<ParticleSystem>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Step(1.0f / 60.0f);
  }
};
}  // namespace

TEST_F(ParticleSystemTest, StreamsAtItsRateAndEachLivesItsLifetime) {
  ps.rate = 60.0f;
  ps.lifetime = 0.5f;
  Frames(15);
  // The tolerance of one allows for a birth or death falling on either side of a frame boundary.
  EXPECT_NEAR(static_cast<int>(ps.particles().size()), 15, 1);
  Frames(60);  // a steady state: one born a frame, each gone after 30 frames
  EXPECT_NEAR(static_cast<int>(ps.particles().size()), 30, 1);
  ps.Stop();
  // The last particle born lives 0.5 s, which is 30 frames, so one more frame sees it gone.
  Frames(31);
  EXPECT_TRUE(ps.particles().empty());
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, PlayThrowsItsBurstAndATimedPlayStopsItself) {
  ps.emitting = false;
  ps.rate = 60.0f;
  ps.burst = 25;
  ps.duration = 0.25f;
  // Far longer than the one second simulated, so no particle dies before the final count.
  ps.lifetime = 10.0f;
  ps.Play();
  EXPECT_EQ(ps.particles().size(), 25u);
  Frames(60);
  EXPECT_FALSE(ps.emitting);
  // The burst and a quarter second of the stream, no more.
  EXPECT_NEAR(static_cast<int>(ps.particles().size()), 25 + 15, 1);
}

TEST_F(ParticleSystemTest, GravityBendsAThrowAndThePaletteTintsInTurn) {
  ps.emitting = false;
  ps.burst = 4;
  ps.rate = 0.0f;
  // With no launch speed, gravity alone makes the velocity: after 60 frames, or 1 s, it is -10.
  ps.speed = 0.0f;
  ps.gravity = {0, -10.0f, 0};
  ps.lifetime = 5.0f;
  ps.palette = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  ps.Play();
  Frames(60);
  ASSERT_EQ(ps.particles().size(), 4u);
  for (const auto& p : ps.particles()) EXPECT_NEAR(p.velocity.y, -10.0f, 1e-3f);
  EXPECT_LT(ps.particles()[0].position.y, -4.0f);  // about half of g t squared
  EXPECT_EQ(ps.ColorOf(ps.particles()[0]).g, 0.0f);
  EXPECT_EQ(ps.ColorOf(ps.particles()[1]).r, 0.0f);
  // Two colours serve four particles, so the third wraps round to the first colour, red.
  EXPECT_EQ(ps.ColorOf(ps.particles()[2]).g, 0.0f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterAndWorldOnesStay) {
  ps.emitting = false;
  ps.burst = 1;
  ps.rate = 0.0f;
  ps.speed = 0.0f;
  ps.lifetime = 5.0f;
  go.transform().SetPosition({2, 0, 0});
  ps.Play();
  // Moving the emitter after the burst separates the two modes: a world particle stays at 2, while
  // the local one below goes along to 9.
  go.transform().SetPosition({7, 0, 0});
  EXPECT_FLOAT_EQ(ps.WorldPosition(ps.particles()[0]).x, 2.0f);
  ps.Clear();
  ps.localSpace = true;
  ps.Play();
  go.transform().SetPosition({9, 0, 0});
  EXPECT_FLOAT_EQ(ps.WorldPosition(ps.particles()[0]).x, 9.0f);
}

TEST_F(ParticleSystemTest, AnEffectShownAgainBurstsAfreshAndIsListedWhileShown) {
  GameObject& effect = scene.CreateObject("Effect");
  auto& confetti = effect.AddComponent<ParticleSystem>();
  const auto listed = [&] {
    const auto& all = ParticleSystem::Enabled();
    return std::find(all.begin(), all.end(), &confetti) != all.end();
  };
  // Switched off while it is set up, so that the later SetActive(true) is what throws the burst.
  effect.SetActive(false);
  confetti.playOnEnable = true;
  confetti.rate = 0.0f;
  confetti.burst = 12;
  confetti.lifetime = 5.0f;
  EXPECT_FALSE(listed());
  effect.SetActive(true);
  EXPECT_TRUE(listed());
  EXPECT_EQ(confetti.particles().size(), 12u);
  effect.SetActive(false);
  EXPECT_TRUE(confetti.particles().empty());
  effect.SetActive(true);
  // Hiding the effect emptied it, so the count is 12 again and not 24.
  EXPECT_EQ(confetti.particles().size(), 12u);
}

TEST_F(ParticleSystemTest, PlayWithChildrenStartsEverySystemBelow) {
  GameObject& child = scene.CreateObject("Ring", &go.transform());
  auto& ring = child.AddComponent<ParticleSystem>();
  ring.burst = 3;
  ps.burst = 2;
  ps.emitting = ring.emitting = false;
  // The argument carries the call down to the child's system, which throws its own burst of 3.
  ps.Play(true);
  EXPECT_TRUE(ring.emitting);
  EXPECT_EQ(ring.particles().size(), 3u);
  EXPECT_EQ(ps.particles().size(), 2u);
}
