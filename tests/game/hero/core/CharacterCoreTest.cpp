/*
 * Runs the hero over trigger volumes and checks what CharacterCore does with them: collecting,
 * sliding to a stop at the end of the level, completing obstacles and reporting hazards. HeroScene
 * supplies the hero, path, volumes and stepping helpers. A typical test places volumes along z,
 * calls Ride, steps until the hero has passed them or an event has fired, and then reads the state
 * left behind. Other tests skip the ride and place the hero by hand or call the state methods
 * directly, to check falls, death and reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/Currency.h"
#include "game/economy/CurrencyAccount.h"
#include "game/hero/obstacles/ObstacleCore.h"
#include "game/hero/obstacles/ObstacleCoreCallbacks.h"
#include "game/level/Collectable.h"
#include "tests/game/hero/core/HeroScene.h"

using namespace engine;
using heroscene::TestLandingCell;

namespace {

struct CharacterCoreTest : heroscene::HeroScene {
  void SetUp() override { Build(); }

  Collectable& AddCollectable(GameObject& volume, Orvn::Currency* currency) {
    auto& c = volume.AddComponent<Collectable>();
    c.currencyType = currency;
    return c;
  }
};

// The volume is also a collectable, so the test shows that neither the slide nor the pickup
// happens while the motor is off.
TEST_F(CharacterCoreTest, EolmVolumeWithDisabledMotorIsIgnoredWholly) {
  Orvn::Currency gem;
  GameObject& eolm = Volume("EOLM", 5.0f, "EOLM");
  Collectable& pickup = AddCollectable(eolm, &gem);
  Ride();
  hero.core->SetMotorEnabled(false);
  hero.body->SetVelocity({0, 0, 10});  // coasting in with the motor off
  // The volume stands at 5, so at 7 the hero has been well inside it. The assert keeps the checks
  // below from passing merely because the hero never arrived.
  ASSERT_TRUE(StepUntil([&] { return HeroZ() > 7.0f; }));
  EXPECT_FALSE(pickup.IsCollected());
  EXPECT_FALSE(hero.core->IsSliding());
  EXPECT_EQ(Haptics::Instance().Count(HapticTypes::MediumImpact), 0);
}

TEST_F(CharacterCoreTest, EolmVolumeStartsTheSlideAndHandlesWhatElseItCarries) {
  Orvn::Currency gem;
  GameObject& eolm = Volume("EOLM", 5.0f, "EOLM");
  Collectable& pickup = AddCollectable(eolm, &gem);
  Ride();
  // The slide takes over from the motor, which is why the motor must be off as soon as sliding is
  // reported.
  ASSERT_TRUE(StepUntil([&] { return hero.core->IsSliding(); }));
  EXPECT_FALSE(hero.motor->IsEnabled());
  EXPECT_TRUE(pickup.IsCollected());
  EXPECT_FLOAT_EQ(hero.controller->t, 0.25f);
}

TEST_F(CharacterCoreTest, MultiplierIsWrittenBeforeBothEndEventsWhichComeInOrder) {
  Volume("EOLM", 5.0f, "EOLM");
  // The cells stand at 5, 7 and 9 with multipliers 1, 1.5 and 2, laid end to end so that the slide
  // stops in one of them.
  for (int i = 0; i < 3; ++i) {
    GameObject& cell = Volume("Cell", 5.0f + 2.0f * static_cast<float>(i), "LandingCell", 2.0f);
    cell.AddComponent<TestLandingCell>().multiplier = 1.0f + 0.5f * static_cast<float>(i);
  }
  std::vector<std::string> order;
  // Each entry records the multiplier at the moment its event fires. Reading it after the run
  // would not show whether it was written before the events.
  hero.core->ReachedEndOfLevelTrigger.Add([&] { order.push_back("trigger " + std::to_string(multiplier.Value())); });
  hero.core->LandedOnEOLM.Add([&] { order.push_back("landed " + std::to_string(multiplier.Value())); });
  Ride();
  ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
  auto* cell = dynamic_cast<TestLandingCell*>(hero.core->currentLandingCell.Get());
  ASSERT_NE(cell, nullptr);
  // The expected text is built from whichever cell the hero reports, so the test doesn't depend on
  // the exact stopping distance.
  const std::string value = std::to_string(cell->multiplier);
  EXPECT_EQ(order, (std::vector<std::string>{"trigger " + value, "landed " + value}));
  // At rest: the body is frozen and the hero stopped inside the cell it reports.
  EXPECT_TRUE(hero.body->isKinematic());
  EXPECT_FLOAT_EQ(hero.motor->CurrentSpeed(), 0.0f);
  EXPECT_GE(cell->activations, 1);
}

TEST_F(CharacterCoreTest, SlideLastsSpeedOverBrakeRate) {
  Volume("EOLM", 20.0f, "EOLM");
  Ride();
  ASSERT_TRUE(StepUntil([&] { return hero.core->IsSliding(); }));
  // The speed is read in the frame the slide begins, before braking has used it up. The lower
  // bound of 5 rules out a slide too short to measure.
  const float speed = glm::length(hero.body->velocity());
  ASSERT_GT(speed, 5.0f);
  const double start = Time::time();
  ASSERT_TRUE(StepUntil([&] { return !hero.core->IsSliding(); }));
  // Braking at a constant rate takes speed divided by rate seconds. The tolerance leaves room for
  // the end being noticed on a whole frame.
  EXPECT_NEAR(Time::time() - start, speed / Orvn::CharacterCore::kEolmBrakeRate, 0.05);
  // Without a landing cell the run's gems are left as they are.
  EXPECT_FLOAT_EQ(multiplier.Value(), 1.0f);
}

TEST_F(CharacterCoreTest, ObstaclePassedTwiceIsCompletedOnce) {
  GameObject& obstacle = Volume("Obstacle", 5.0f);
  // The object stays inactive while its components and callback are added, and is switched on once
  // they are complete.
  obstacle.SetActive(false);
  auto& core = obstacle.AddComponent<Orvn::ObstacleCore>();
  core.onCompletedSfx.clear();
  int completed = 0;
  obstacle.AddComponent<Orvn::ObstacleCoreCallbacks>().onObstacleCompleted.Add([&] { ++completed; });
  obstacle.SetActive(true);
  for (int pass = 0; pass < 2; ++pass) {
    // Each pass starts again from the beginning of the path, so the hero crosses the obstacle at 5
    // twice. The reset must not clear the obstacle's completed state.
    hero.core->ResetCharacter(0.0);
    Ride();
    ASSERT_TRUE(StepUntil([&] { return HeroZ() > 8.0f; }));
  }
  EXPECT_TRUE(core.IsCompleted());
  EXPECT_EQ(completed, 1);
  // One light impact for two passes shows that the haptic is tied to completion and not to
  // contact.
  EXPECT_EQ(Haptics::Instance().Count(HapticTypes::LightImpact), 1);
}

TEST_F(CharacterCoreTest, DeadHeroIgnoresEveryTrigger) {
  Orvn::Currency gem;
  Collectable& pickup = AddCollectable(Volume("Gem", 4.0f), &gem);
  Volume("Hazard", 6.0f, "Hazard");
  Volume("Finish", 8.0f, "LevelComplete");
  Volume("EOLM", 10.0f, "EOLM");
  int events = 0;
  for (auto* e : {&hero.core->HitHazard, &hero.core->ReachedEndOfLevelTrigger, &hero.core->EnterPropulsionPad})
    e->Add([&] { ++events; });
  Ride();
  // Only the flag is set, and the motor keeps running. The hero therefore still drives through the
  // four volumes, and the test shows that each is ignored.
  hero.core->IsDead(true);
  ASSERT_TRUE(StepUntil([&] { return HeroZ() > 12.0f; }));
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(pickup.IsCollected());
  EXPECT_FALSE(hero.core->IsSliding());
  EXPECT_TRUE(hero.motor->IsEnabled());
}

TEST_F(CharacterCoreTest, CollectablesPayOnceAndBoostsNeverGoBelowZero) {
  Orvn::Currency gem;
  Orvn::Currency boost;
  boost.currencyName = Orvn::Currency::kBoostName;
  // The boost adds its weight to the extra speed. Starting from 1, a weight of -4 would give -3,
  // which is held at 0.
  boost.valueWeight = -4.0f;
  Orvn::CurrencyAccount gems;
  gems.currencyType = &gem;
  Orvn::CurrencyAccountCollection accounts;
  accounts.Add(&gems);
  hero.core->currencyAccounts = &accounts;
  Collectable& g = AddCollectable(Volume("Gem", 4.0f), &gem);
  AddCollectable(Volume("Slow", 6.0f), &boost);
  Ride();
  // The extra speed is set after Ride, so that the pickup has something to take away.
  hero.motor->ExtraSpeed(1.0f);
  ASSERT_TRUE(StepUntil([&] { return HeroZ() > 8.0f; }));
  EXPECT_TRUE(g.IsCollected());
  EXPECT_FLOAT_EQ(gems.Balance(), 1.0f) << "two skates touch the gem; it pays once";
  EXPECT_FLOAT_EQ(hero.motor->ExtraSpeed(), 0.0f);
  // One medium impact for the gem and one for the boost, although two skates pass through each.
  EXPECT_EQ(Haptics::Instance().Count(HapticTypes::MediumImpact), 2);
}

TEST_F(CharacterCoreTest, PickupsBetweenSpreadSkatesAreCollectedButHazardsThereAreNot) {
  Orvn::Currency gem;
  Orvn::CurrencyAccount gems;
  gems.currencyType = &gem;
  Orvn::CurrencyAccountCollection accounts;
  accounts.Add(&gems);
  hero.core->currencyAccounts = &accounts;
  auto narrow = [&](const char* name, float z, const char* tag) -> GameObject& {
    GameObject& o = Volume(name, z, tag);
    // At 0.3 wide the box fits between the spread skates, so neither skate touches it. A pickup
    // must then be found by the space between them.
    o.GetComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    return o;
  };
  Collectable& middle = AddCollectable(narrow("Gem", 4.0f, "Untagged"), &gem);
  narrow("Cone", 6.0f, "Hazard");
  int hazards = 0;
  hero.core->HitHazard.Add([&] { ++hazards; });
  Ride();
  // The skates are spread before the first volume at 4 is reached.
  hero.controller->SplitRollerSkates(1.0f);  // skates wide apart, nothing under either
  ASSERT_TRUE(StepUntil([&] { return HeroZ() > 8.0f; }));
  EXPECT_TRUE(middle.IsCollected());
  EXPECT_FLOAT_EQ(gems.Balance(), 1.0f);
  EXPECT_EQ(hazards, 0) << "a cone between the skates is straddled";
}

TEST_F(CharacterCoreTest, FallingBelowThePathRaisesHazardEveryFrame) {
  int hazards = 0;
  hero.core->HitHazard.Add([&] { ++hazards; });
  // Off the spline, the hero can be placed by hand below the path.
  hero.core->DetachFromSpline();
  hero.root->transform().SetPosition({0, -0.3f, 2});
  Frames(3);
  EXPECT_EQ(hazards, 0) << "0.3 below is still on the path";
  hero.root->transform().SetPosition({0, -0.5f, 2});
  Frames(3);
  // The limit lies between 0.3 and 0.5 below the path. The event repeats on each of the three
  // frames, so listeners must cope with repeated calls.
  EXPECT_EQ(hazards, 3);
}

// On a wall of the track (a loop's side) the hero is judged below the track along the
// track's up, not by height: a hero a step further down the wall is riding it.
TEST_F(CharacterCoreTest, FallTestMeasuresAlongTheTracksUpOnAWall) {
  // The path climbs straight up with its up direction along -z, so "below the track" means towards
  // +z.
  path->SetPoints({{{0, 0, 0}, {0, 0, -1}}, {{0, 5, 0}, {0, 0, -1}}, {{0, 10, 0}, {0, 0, -1}}}, Space::World);
  path->Rebuild();
  hero.core->DetachFromSpline();
  hero.tracker->SetPercent(0.5);
  int hazards = 0;
  hero.core->HitHazard.Add([&] { ++hazards; });
  const struct {
    Vector3 position;
    int hazards;
  } cases[] = {{{0, 4.4f, 0}, 0}, {{0, 5.6f, 0}, 0}, {{0, 5, -0.3f}, 0}, {{0, 5, 0.5f}, 1}};
  for (const auto& c : cases) {
    hazards = 0;
    hero.root->transform().SetPosition(c.position);
    // Update is called directly so that no physics step moves the hero off the position under
    // test.
    hero.core->Update();
    EXPECT_EQ(hazards, c.hazards) << c.position.y << " " << c.position.z;
  }
}

TEST_F(CharacterCoreTest, DeathRagdollsAndFreezesAndResetStandsTheHeroUp) {
  Ride();
  Frames(20);
  // The state methods are called here without a graph event, in the order a death takes: began,
  // ended, then reset.
  hero.core->OnDeadStateBegan();
  EXPECT_EQ(hero.core->ragdoll->state(), Ragdoll::State::Dead);
  EXPECT_TRUE(hero.body->isKinematic());
  EXPECT_FALSE(hero.motor->IsEnabled());
  EXPECT_FALSE(hero.controller->IsEnabled());
  EXPECT_EQ(Haptics::Instance().Count(HapticTypes::HeavyImpact), 1);
  // The cameras let go of the hero, so they don't chase the ragdoll.
  for (auto* mixer : hero.speedMixers)
    for (VirtualCamera* cam : mixer->ChildCameras()) EXPECT_FALSE(cam->follow);

  hero.core->OnDeadStateEnded();
  hero.core->ResetCharacter(0.5);
  EXPECT_EQ(hero.core->ragdoll->state(), Ragdoll::State::Alive);
  EXPECT_NEAR(glm::distance(hero.root->transform().position(), path->EvaluatePosition(0.5)), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(hero.controller->t, 0.0f);
  // Reset leaves the motor off and the body kinematic. Standing up and starting to ride are
  // separate steps.
  EXPECT_FALSE(hero.motor->IsEnabled());
  EXPECT_TRUE(hero.body->isKinematic());
  Frames(5);
  EXPECT_NEAR(HeroZ(), path->EvaluatePosition(0.5).z, 1e-3f) << "standing still until the run goes on";
}

}  // namespace
