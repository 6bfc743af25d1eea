/*
 * Steps a hero along a path built from pieces and checks what the motor makes of ground, boosts,
 * extra speed and path end: the body's velocity, the speeds it reports and the rolling sound. The
 * fixture gives each test its own runtime and scene and resets the audio and haptics singletons,
 * which outlive a test. A rig is built and settled first, then the motor is enabled and stepped at
 * 0.02 s. Tests that need an undisturbed body also switch off gravity or the tracker that holds
 * the hero to the path.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/haptics/Haptics.h"
#include "support/HeroRig.h"

using namespace engine;
using Orvn::SpeedBoost;

namespace {

struct CharacterMotorTest : testing::Test {
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Hero");

  void SetUp() override {
    // Both sound groups have to exist before a rig is built, because the rolling loop has already
    // been played once by the time Rig returns.
    AudioManager::Instance().Reset();
    AudioManager::Instance().DefineGroup({.name = "SkatingLoop", .loop = true});
    AudioManager::Instance().DefineGroup({.name = "SkateScrape", .loop = true});
    Haptics::Instance().Reset();
  }
  herorig::HeroRig Rig(std::vector<herorig::Piece> pieces = {herorig::Flat(), herorig::Flat(), herorig::Flat()}) {
    herorig::HeroRig rig = herorig::Build(scene, pieces);
    // Settling gives the ground checks a result, so a test can rely on IsGrounded before it takes
    // its own first step.
    rig.Settle(runtime);
    return rig;
  }
  void Steps(int n) { runtime.Run(n, 0.02f); }
};

TEST_F(CharacterMotorTest, ReachesAFifthOfTheGapAfterOneStepFromRest) {
  auto rig = Rig();
  ASSERT_TRUE(rig.motor->IsGrounded());
  EXPECT_EQ(rig.motor->CurrentSpeed(), 0.0f);
  rig.motor->SetMotorEnabled(true);
  Steps(1);
  // The target is 15 and a step closes a fifth of the gap, so from rest the speed is 0 + (15 - 0)
  // / 5 = 3.
  EXPECT_NEAR(rig.motor->CurrentSpeed(), 3.0f, 1e-4f);
  // Along the hero's forward; gravity has acted on the body since.
  EXPECT_NEAR(rig.body->velocity().z, 3.0f, 1e-4f);
  EXPECT_NEAR(rig.body->velocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(rig.motor->currentSpeedNormalized.Value(), 3.0f / 35.0f, 1e-5f);
  // After 200 steps the remaining gap is 15 x 0.8^200, far below the tolerance.
  Steps(200);
  EXPECT_NEAR(rig.motor->CurrentSpeed(), 15.0f, 1e-3f);
}

TEST_F(CharacterMotorTest, DownhillPitchAddsSpeedAndUphillDoesNot) {
  struct Case {
    float pitch, expected;
  };
  // Ten degrees downhill raises the target by 6.5 to 21.5, while the same pitch uphill leaves it
  // at 15. Each case has its own runtime, so the two slopes do not share a scene.
  for (Case c : {Case{10.0f, 15.0f + 6.5f}, Case{-10.0f, 15.0f}}) {
    Runtime r;
    Scene& s = r.CreateScene("Slope");
    auto rig = herorig::Build(s, {herorig::Downhill(c.pitch, 200.0f)});
    rig.PlaceAt(0.05);
    r.Step(0.02f);
    rig.motor->SetMotorEnabled(true);
    // Sixty steps shrink the gap to about a millionth of its start, so the speed can be compared
    // with the target itself.
    r.Run(60, 0.02f);
    EXPECT_NEAR(rig.motor->GroundAngle(), std::max(c.pitch, -10.0f), 0.2f) << "pitch " << c.pitch;
    EXPECT_NEAR(rig.motor->CurrentSpeed(), c.expected, 0.2f) << "pitch " << c.pitch;
  }
}

TEST_F(CharacterMotorTest, SameBoostRecordRestartsTwoRecordsStack) {
  auto rig = Rig();
  rig.motor->SetMotorEnabled(true);
  auto a = std::make_shared<SpeedBoost>(5.0f, 1.0f);
  auto b = std::make_shared<SpeedBoost>(3.0f, 1.0f);
  rig.motor->AddSpeedBoost(a);
  Steps(25);
  EXPECT_NEAR(a->TimeRemaining, 0.5f, 1e-3f);
  // A boost is recognised by its shared record, not by its values. Adding the same record again
  // refills its timer from 0.5 to 1.0 without a second list entry or another haptic impact.
  rig.motor->AddSpeedBoost(a);
  EXPECT_FLOAT_EQ(a->TimeRemaining, 1.0f);
  EXPECT_EQ(rig.motor->speedBoosts.size(), 1u);
  EXPECT_EQ(Haptics::Instance().Count(HapticTypes::LightImpact), 1);
  rig.motor->AddSpeedBoost(b);
  EXPECT_EQ(rig.motor->speedBoosts.size(), 2u);
  EXPECT_EQ(Haptics::Instance().Count(HapticTypes::LightImpact), 2);
  Steps(1);
  EXPECT_FLOAT_EQ(rig.motor->targetSpeed, 15.0f + 5.0f + 3.0f);
  // The step before left 0.98 s on each timer, and fifty more take off a full second, so both
  // records drop out of the list.
  Steps(50);  // both run out
  EXPECT_TRUE(rig.motor->speedBoosts.empty());
  EXPECT_FALSE(rig.motor->HasSpeedBoost(a));
}

TEST_F(CharacterMotorTest, TheCapHoldsBoostsButExtraSpeedGoesPastIt) {
  auto rig = Rig();
  rig.motor->SetMotorEnabled(true);
  rig.motor->maxMoveSpeed = 20.0f;
  // At 100 s the boost outlasts the 6 s of stepping, so the cap is what limits the speed here, not
  // an expired boost.
  rig.motor->AddSpeedBoost(std::make_shared<SpeedBoost>(30.0f, 100.0f));
  rig.motor->ExtraSpeed(6.0f);
  Steps(300);
  // The cap is applied before the extra speed: 15 + 30 = 45 is cut to 20, then 6 is added on top.
  EXPECT_FLOAT_EQ(rig.motor->targetSpeed, 26.0f);
  EXPECT_NEAR(rig.motor->CurrentSpeed(), 26.0f, 1e-3f);
  // The normalized speed is not clamped and goes above 1, but the pitch stops at 1.4, the upper
  // end of its range.
  EXPECT_GT(rig.motor->currentSpeedNormalized.Value(), 1.0f);
  EXPECT_FLOAT_EQ(rig.motor->skatingAudio().pitch(), 1.4f);
}

TEST_F(CharacterMotorTest, DisabledMotorReportsZeroLeavesVelocityAndStopsTimers) {
  auto rig = Rig();
  rig.motor->SetMotorEnabled(true);
  auto boost = std::make_shared<SpeedBoost>(5.0f, 1.0f);
  rig.motor->AddSpeedBoost(boost);
  Steps(20);
  rig.motor->SetMotorEnabled(false);
  // With the tracker and gravity off, nothing but the motor could change the velocity, which is
  // why the later comparison can be exact.
  rig.tracker->SetApplyPosition(false);
  rig.body->SetUseGravity(false);
  const Vector3 v = rig.body->velocity();
  const float left = boost->TimeRemaining;
  Steps(10);
  // The reported speed drops to zero although the body goes on moving with the velocity it had.
  EXPECT_EQ(rig.motor->CurrentSpeed(), 0.0f);
  EXPECT_EQ(rig.body->velocity(), v);
  EXPECT_FLOAT_EQ(boost->TimeRemaining, left);
  EXPECT_EQ(rig.motor->skatingAudio().volume(), 0.0f);
}

TEST_F(CharacterMotorTest, AirborneKeepsMomentumUnderGravityWhileTimersRun) {
  // Closed skates find no ground over the gap after the first piece.
  auto rig = Rig({herorig::Flat(6.0f), herorig::Gap(100.0f)});
  // The path must not hold the hero up or turn it here, or it would not fall into the gap.
  rig.tracker->SetApplyPosition(false);
  rig.tracker->SetApplyRotation(false);
  rig.motor->SetMotorEnabled(true);
  Steps(30);
  ASSERT_GT(rig.hero->transform().position().z, 6.5f);
  ASSERT_FALSE(rig.motor->IsGrounded());
  const float speed = rig.motor->CurrentSpeed();
  const Vector3 v = rig.body->velocity();
  auto boost = std::make_shared<SpeedBoost>(5.0f, 1.0f);
  rig.motor->AddSpeedBoost(boost);
  Steps(5);
  // The new boost would raise the target to 20, but without ground the speed does not move towards
  // it, so it is compared exactly.
  EXPECT_EQ(rig.motor->CurrentSpeed(), speed);
  EXPECT_FLOAT_EQ(rig.body->velocity().z, v.z);
  EXPECT_LT(rig.body->velocity().y, v.y - 0.4f);  // falling faster
  // Five steps take 0.1 s off the boost in the air, whereas a disabled motor leaves the timer
  // alone.
  EXPECT_NEAR(boost->TimeRemaining, 0.9f, 1e-3f);
  EXPECT_EQ(rig.motor->skatingAudio().volume(), 0.0f);
}

TEST_F(CharacterMotorTest, OnARampTheMotorLeavesTheBodyAlone) {
  auto rig = Rig({herorig::Ramp(), herorig::Flat()});
  rig.motor->SetMotorEnabled(true);
  rig.body->SetUseGravity(false);
  rig.body->SetVelocity({0, 0, 7});
  Steps(5);
  EXPECT_TRUE(rig.motor->IsOnRamp());
  // Being enabled is not enough to drive: on a ramp the motor reports zero and the 7 given to the
  // body stays.
  EXPECT_EQ(rig.motor->CurrentSpeed(), 0.0f);
  EXPECT_FLOAT_EQ(rig.body->velocity().z, 7.0f);
}

// Off the motor's drive but held on the path (a ramp), the body moves along the path with
// the speed it has along it; a body off the path keeps its velocity.
TEST_F(CharacterMotorTest, AnUndrivenBodyOnThePathKeepsItsSpeedAlongIt) {
  auto rig = Rig({herorig::Piece{herorig::Kind::Ramp, 24.0f, -20.0f}, herorig::Flat()});
  rig.PlaceAt(0.2);
  rig.motor->SetMotorEnabled(true);
  rig.body->SetUseGravity(false);
  rig.body->SetVelocity({0, 0, 10});
  Steps(1);
  ASSERT_TRUE(rig.motor->IsOnRamp());
  const Vector3 forward = rig.hero->transform().forward();
  EXPECT_GT(forward.y, 0.25f);  // climbing
  // The given velocity has just a z part, so its share along the path is 10 x forward.z. At 20
  // degrees that is about 9.4, pointing up the slope, and the part across the path is lost.
  const Vector3 expected = forward * (10.0f * forward.z);
  EXPECT_NEAR(glm::length(rig.body->velocity() - expected), 0.0f, 1e-3f);

  rig.tracker->SetApplyPosition(false);
  rig.body->SetVelocity({0, 0, 10});
  Steps(1);
  EXPECT_EQ(rig.body->velocity(), Vector3(0, 0, 10));
}

TEST_F(CharacterMotorTest, PastTheEndOfThePathTheGroundedHeroStops) {
  auto rig = Rig();
  // Starting at 99.5 percent of the path lets two steps carry the hero past its end.
  rig.PlaceAt(0.995);
  rig.motor->SetMotorEnabled(true);
  rig.body->SetVelocity({0, 0, 9});
  Steps(2);
  EXPECT_TRUE(rig.motor->ReachedEndOfSpline());
  // Only gravity of the last step is left.
  EXPECT_EQ(rig.body->velocity().x, 0.0f);
  EXPECT_EQ(rig.body->velocity().z, 0.0f);
}

TEST_F(CharacterMotorTest, FreezeZeroesSpeedsAndHandsTheBodyBack) {
  auto rig = Rig();
  rig.motor->SetMotorEnabled(true);
  rig.motor->ExtraSpeed(4.0f);
  Steps(20);
  rig.motor->Freeze(true);
  EXPECT_TRUE(rig.body->isKinematic());
  EXPECT_EQ(rig.motor->CurrentSpeed(), 0.0f);
  // Extra speed is cleared for good by the freeze, not merely suspended.
  EXPECT_EQ(rig.motor->ExtraSpeed(), 0.0f);
  EXPECT_EQ(rig.motor->targetSpeed, 0.0f);
  Steps(3);  // a kinematic body gets no speed
  EXPECT_EQ(rig.motor->CurrentSpeed(), 0.0f);
  rig.motor->Freeze(false);
  EXPECT_FALSE(rig.body->isKinematic());
  Steps(1);
  // A leftover extra speed of 4 would show up here: a fifth of 19 is 3.8, not 3.
  EXPECT_NEAR(rig.motor->CurrentSpeed(), 3.0f, 1e-3f);
}

TEST_F(CharacterMotorTest, NoGroundChecksMeansGroundedAndNeverOnARamp) {
  // This object has a body and a motor but no skates, ground checks or path. It counts as
  // grounded, so the motor drives it as on flat ground.
  GameObject& o = scene.CreateObject("Bare");
  o.AddComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
  auto& motor = o.AddComponent<Orvn::CharacterMotor>();
  EXPECT_TRUE(motor.IsGrounded());
  EXPECT_FALSE(motor.IsOnRamp());
  motor.SetMotorEnabled(true);
  Steps(1);
  EXPECT_NEAR(motor.CurrentSpeed(), 3.0f, 1e-4f);
}

TEST_F(CharacterMotorTest, RollingLoopStartsSilentAndFollowsGroundAndSpeed) {
  auto rig = Rig();
  EXPECT_EQ(AudioManager::Instance().PlayCount("SkatingLoop"), 1);
  // The loop is playing from the start and is silenced by its volume, so it need not be restarted
  // when the hero begins to roll.
  EXPECT_EQ(rig.motor->skatingAudio().volume(), 0.0f);
  rig.motor->SetMotorEnabled(true);
  Steps(1);
  EXPECT_FLOAT_EQ(rig.motor->skatingAudio().volume(), 0.3f);
  // At speed 3 the pitch is 0.4 + 1.0 x 3 / 35, about 0.486.
  EXPECT_NEAR(rig.motor->skatingAudio().pitch(), Mathf::Lerp(0.4f, 1.4f, 3.0f / 35.0f), 1e-5f);
}

}  // namespace
