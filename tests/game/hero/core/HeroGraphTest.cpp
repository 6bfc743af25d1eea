/*
 * Plays the hero's state graph from the content directory on generated ground and checks the
 * states it passes through. SetUp registers the tasks the graph uses, generates five straight
 * segments, merges their paths into one and builds the hero on it, with the fixture resolving the
 * graph's assets. Tests then send events such as StartRun or Revive, step until a state is
 * reached, and compare the motor, body and camera variable with what that state should leave. The
 * order in SetUp matters: segments must exist before their paths can be merged, and the path
 * before the hero is built.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "game/level/LevelKinds.h"
#include "engine/flow/StateMachine.h"
#include "engine/levelgen/LevelGenerator.h"
#include "game/hero/core/HeroCoreTasks.h"
#include "game/core/SharedVariables.h"
#include "game/flow/tasks/GeneralTasks.h"
#include "game/hero/propulsion/PropulsionPad.h"
#include "tests/game/hero/core/HeroScene.h"

using namespace engine;

namespace {

constexpr float kSegmentLength = 24.0f;

// A straight segment of ground with its own path, as the level kit builds levels from.
Prefab StraightSegment() {
  return Prefab{"Straight", [](GameObject& root) {
    root.AddComponent<SplinePath>(std::vector<SplinePoint>{{{0, 0, 0}}, {{0, 0, kSegmentLength}}});
    GameObject& ground = root.scene().CreateObject("Ground", &root.transform());
    ground.SetLayer(Orvn::HeroLayers::Ground);
    // The box is 0.5 high and centred at -0.25, so its top lies at 0, level with the path. Centred
    // at half the length, it covers z from 0 to 24.
    ground.transform().SetLocalPosition({0, -0.25f, kSegmentLength * 0.5f});
    ground.AddComponent<BoxCollider>(BoxColliderDef{.size = {8, 0.5f, kSegmentLength}});
  }};
}

// The real hero running the shipped hero graph on a level of generated segments.
struct HeroGraphTest : heroscene::HeroScene, flow::IAssetResolver {
  // The camera state the graph writes as the hero changes state.
  Orvn::IntVariable cameraState;
  // The channel the graph raises when the hero dies.
  Orvn::GameEventBase heroDied;
  // The camera variable is matched by name and kind, the event channel by name alone. Other
  // requests get null.
  void* FindAsset(std::string_view name, std::string_view kind) override {
    if (name == "HeroCameraState" && kind == "IntVariable") return &cameraState;
    if (name == "OnHeroDied") return &heroDied;
    return nullptr;
  }
  flow::TaskRegistry registry;
  // The generator's level list stores pointers to this prefab, so it is a member and not a local
  // of SetUp.
  Prefab segment = StraightSegment();
  LevelGenerator* generator = nullptr;

  void SetUp() override {
    Orvn::RegisterHeroCoreTasks(registry);
    RegisterLevelTasks(registry);  // the graph stops the hero at the path's end
    Orvn::RegisterGeneralTasks(registry);  // it writes the camera's state
    // No state in these tests writes -1, so a later 0 proves that entering Ready wrote it. The
    // tests expect 0 in Ready, 1 in Grounded, 2 in Airborne, 3 in Finished and 4 in Dead.
    cameraState.Value(-1);
    generator = &scene.CreateObject("Generator").AddComponent<LevelGenerator>();
    generator->levels.push_back({"Main", {{"Body", {&segment, &segment, &segment, &segment, &segment}}}});
    generator->StartGeneration();
    runtime.Step(0.02f);
    // The segments are read just below, so SetUp has to stop here if generation has not finished.
    ASSERT_TRUE(generator->isReady());

    // The haptics counter is shared through a single instance, so counts from earlier tests would
    // otherwise carry over.
    Haptics::Instance().Reset();
    path = &scene.CreateObject("LevelPath").AddComponent<SplinePath>();
    std::vector<const SplinePath*> paths;
    for (auto& s : generator->segments()) paths.push_back(s->path());
    // The hero follows one path of 5 x 24 = 120 units instead of changing from segment to segment.
    path->Merge(paths);
    Orvn::HeroOptions options;
    options.path = path;
    options.generator = generator;
    options.eolmMultiplier = &multiplier;
    options.isDead = &isDead;
    hero = Orvn::HeroBuilder::Build(
        scene, options, Orvn::HeroBuilder::LoadGraph(AssetRegistry::DefaultContentDir(), registry, this));
    Frames(10);
  }

  std::string State() const { return hero.graph->graph()->CurrentStateName(); }
  void Send(const char* event) {
    // The step after the event gives the graph a frame to act, so callers can check the new state
    // right away.
    hero.graph->SendEvent(event);
    runtime.Step(0.02f);
  }
};

TEST_F(HeroGraphTest, WaitsStandingUntilTheRunStarts) {
  EXPECT_EQ(State(), "Ready");
  EXPECT_EQ(cameraState.Value(), 0);
  EXPECT_TRUE(hero.body->isKinematic());
  EXPECT_FALSE(hero.motor->IsEnabled());
  EXPECT_FALSE(isDead.Value());
  Send("StartRun");
  EXPECT_EQ(State(), "Grounded");
  EXPECT_EQ(cameraState.Value(), 1);
  EXPECT_TRUE(hero.motor->IsEnabled());
  EXPECT_TRUE(hero.controller->IsEnabled());
  EXPECT_FALSE(hero.body->isKinematic());
  Frames(50);
  EXPECT_GT(HeroZ(), 5.0f);
  EXPECT_EQ(State(), "Grounded");
}

TEST_F(HeroGraphTest, HazardKillsAndReviveStandsTheHeroAtTheStartOfThatSegment) {
  // Halfway through the third segment.
  Volume("Hazard", 2.0f * kSegmentLength + 12.0f, "Hazard");
  int died = 0;
  // The signal is static and the callback refers to a local, so it must be removed before the test
  // ends. Comparing addresses counts the death of this hero alone.
  const int listener = Orvn::CharacterCore::onDied.Add([&](Orvn::CharacterCore& who) { died += &who == hero.core; });
  int raisedDeaths = 0;
  heroDied.AddListener(Orvn::Callback<>([&] { ++raisedDeaths; }));
  Send("StartRun");
  ASSERT_TRUE(StepUntil([&] { return State() == "Dead"; }));
  Orvn::CharacterCore::onDied.Remove(listener);
  EXPECT_EQ(raisedDeaths, 1) << "the graph raises the death on its channel";
  EXPECT_TRUE(isDead.Value());
  EXPECT_EQ(cameraState.Value(), 4);
  EXPECT_EQ(died, 1);
  ASSERT_NE(hero.core->SegmentBeforeDeath(), nullptr);
  // The hazard stands at 2 x 24 + 12 = 60, inside the segment from 48 to 72, which has index 2.
  EXPECT_EQ(hero.core->SegmentBeforeDeath()->index(), 2);
  EXPECT_EQ(hero.core->ragdoll->state(), Ragdoll::State::Dead);

  // Revive clears the death flag and moves the hero back to 48, but the run needs a second
  // StartRun to go on.
  Send("Revive");
  EXPECT_EQ(State(), "Revived");
  EXPECT_FALSE(isDead.Value());
  EXPECT_NEAR(HeroZ(), 2.0f * kSegmentLength, 1e-3f) << "where the segment starts, not where the hero died";
  Frames(20);
  EXPECT_NEAR(HeroZ(), 2.0f * kSegmentLength, 1e-3f) << "standing until the run goes on";
  Send("StartRun");
  EXPECT_EQ(State(), "Grounded");
  EXPECT_TRUE(hero.motor->IsEnabled());
}

TEST_F(HeroGraphTest, LosingTheGroundFallsBelowThePathToDeath) {
  // Take the ground of the second segment away: a hole the closed skates cannot cross.
  generator->SegmentAt(1)->gameObject().transform().Find("Ground")->gameObject().SetActive(false);
  Send("StartRun");
  bool wasAirborne = false;
  ASSERT_TRUE(StepUntil([&] {
    // The flag remembers a state that is over by the time the loop ends, since the hero passes
    // through Airborne on the way to Dead.
    wasAirborne |= State() == "Airborne";
    return State() == "Dead";
  }));
  EXPECT_TRUE(wasAirborne);
  // The hole begins at 24, so dying beyond it shows that the missing ground was the cause.
  EXPECT_GT(HeroZ(), kSegmentLength);
}

TEST_F(HeroGraphTest, LaunchPadFliesTheHeroWhichLandsAndDrivesOn) {
  GameObject& pad = Volume("Pad", 10.0f);
  // The pad is inactive until its target is set, so it doesn't go live without one.
  pad.SetActive(false);
  GameObject& target = scene.CreateObject("Target");
  target.transform().SetPosition({0, 0, 40});
  pad.AddComponent<Orvn::PropulsionPad>().target = &target.transform();
  pad.SetActive(true);
  Send("StartRun");
  ASSERT_TRUE(StepUntil([&] { return State() == "Airborne"; }));
  EXPECT_EQ(cameraState.Value(), 2);
  EXPECT_FALSE(hero.motor->IsEnabled());
  EXPECT_GT(hero.body->velocity().y, 0.0f);
  ASSERT_TRUE(StepUntil([&] { return State() == "Grounded"; }));
  // The landing may be up to 3 units off the target at 40, as the state changes on a whole frame
  // and the hero is moving.
  EXPECT_NEAR(HeroZ(), 40.0f, 3.0f);
  EXPECT_TRUE(hero.motor->IsEnabled());
  Frames(30);
  // 30 frames later the hero must still be grounded, which rules out a bounce back into the air.
  EXPECT_EQ(State(), "Grounded");
  EXPECT_GT(HeroZ(), 42.0f);
}

TEST_F(HeroGraphTest, FinishLineEndsControlButTheHeroRidesOn) {
  Volume("Finish", 20.0f, "LevelComplete");
  Send("StartRun");
  ASSERT_TRUE(StepUntil([&] { return State() == "Finished"; }));
  EXPECT_EQ(cameraState.Value(), 3);
  // The finish takes away the player's control but leaves the motor on, so z keeps growing below.
  EXPECT_FALSE(hero.controller->IsEnabled());
  EXPECT_TRUE(hero.motor->IsEnabled());
  const float z = HeroZ();
  Frames(20);
  EXPECT_GT(HeroZ(), z);
}

TEST_F(HeroGraphTest, ResetFromAnyStateStandsTheHeroAtThePathStart) {
  Send("StartRun");
  // The hero has to be well away from the start, or returning to 0 would prove nothing.
  Frames(60);
  Send("ResetHero");
  EXPECT_EQ(State(), "Ready");
  EXPECT_NEAR(HeroZ(), 0.0f, 1e-3f);
  EXPECT_FALSE(hero.motor->IsEnabled());
}

}  // namespace
