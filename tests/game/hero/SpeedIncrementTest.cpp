/*
 * Checks how a speed step number becomes a speed, first on SpeedIncrement by itself and then
 * through flow graph tasks. The direct tests set the range and curve with Configure and read the
 * result back. The HeroTasks tests load small graphs from JSON text, with the fixture acting as
 * asset resolver, so a task named in the text ends up changing the fixture's own step object. The
 * touch test uses the same loader with a behaviour tree and asks whether it succeeded.
 */
#include <gtest/gtest.h>

#include "engine/flow/BehaviourTree.h"
#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/StateMachine.h"
#include "engine/input/TouchScreen.h"
#include "engine/runtime/Runtime.h"
#include "game/core/SharedVariables.h"
#include "game/hero/HeroKinds.h"
#include "game/hero/motor/SpeedIncrement.h"
#include "game/hero/tasks/ApplySpeedIncrement.h"

using namespace engine;
using namespace engine::flow;
using Orvn::SpeedIncrement;

namespace {

void Configure(SpeedIncrement& s, float minSpeed, float maxSpeed, int maxIncrements, AnimationCurve curve) {
  s.MinSpeed(minSpeed);
  s.MaxSpeed(maxSpeed);
  s.MaxIncrements(maxIncrements);
  s.IncrementCurve(curve);
}

TEST(SpeedIncrement, MapsIncrementsThroughTheCurveAndClampsBothEnds) {
  SpeedIncrement s;
  Configure(s, 15.0f, 25.0f, 10, AnimationCurve(std::vector<CurveKey>{{0, 0, 0, 1.6f}, {0.5f, 0.8f, 0.4f, 0.4f}, {1, 1, 0.4f, 0}}));
  struct Case {
    int increment;
    float speed;
  };
  // The increment is divided by the maximum, sent through the curve and used to blend between the
  // two speeds. For 5 of 10 the curve is read at 0.5, gives 0.8, and 15 + 0.8 x 10 = 23. A count
  // of -3 gives the minimum and 40 the maximum.
  for (Case c : {Case{0, 15.0f}, Case{-3, 15.0f}, Case{5, 23.0f}, Case{10, 25.0f}, Case{40, 25.0f}})
    EXPECT_NEAR(s.GetSpeedAtIncrement(c.increment), c.speed, 1e-4f) << c.increment;
}

TEST(SpeedIncrement, ApplyWritesTheSpeedAndResetGoesBackToTheFirstIncrement) {
  Orvn::FloatVariable speed;
  SpeedIncrement s;
  Configure(s, 10.0f, 20.0f, 4, AnimationCurve::Linear(0, 0, 1, 1));
  // Binding the reference to the variable lets the test see writes through speed.Value().
  s.currentSpeed = Orvn::BaseReference<float>(speed);
  s.CurrentIncrement(3);
  // The argument decides the speed, not the 3 stored above: 2 of 4 on a straight curve gives 10 +
  // 0.5 x 10 = 15.
  s.ApplySpeedIncrement(2);
  EXPECT_FLOAT_EQ(speed.Value(), 15.0f);
  EXPECT_EQ(s.CurrentIncrement(), 3);
  s.ResetSpeed();
  EXPECT_EQ(s.CurrentIncrement(), 0);
  EXPECT_FLOAT_EQ(speed.Value(), 10.0f);
}

struct HeroTasks : testing::Test, IAssetResolver {
  TaskRegistry registry;
  Runtime runtime;
  SpeedIncrement step;
  HeroTasks() {
    Configure(step, 10.0f, 30.0f, 10, AnimationCurve::Linear(0, 0, 1, 1));
    Orvn::RegisterHeroTasks(registry);
    RegisterAssetClass<SpeedIncrement>("SpeedIncrement");
    step.SetName("LevelSpeed");
  }
  // Both name and kind must match. The pointer is to a fixture member, which outlives the graphs
  // held in the tests' locals.
  void* FindAsset(std::string_view name, std::string_view kind) override {
    return kind == "SpeedIncrement" && name == "LevelSpeed" ? &step : nullptr;
  }
  // The task text becomes an enter action of a single state, so it has run by the time Start
  // returns and no tick is needed.
  std::unique_ptr<FlowGraph> Enter(const std::string& task) {
    auto g = FlowGraphLoader(registry, this)
                 .LoadText(R"({"type": "fsm", "states": [{"name": "S", "enter": [)" + task + "]}]}", "hero.json");
    g->Start();
    return g;
  }
};

TEST_F(HeroTasks, ApplyAndResetActOnTheAssetAndEndAtOnce) {
  auto g = Enter(R"({"task": "Orvn.ApplySpeedIncrement", "params": {"CurrentIncrement": 5, "SpeedIncrement": {"asset": "LevelSpeed"}}})");
  // Increment 5 of 10 gives 10 + 0.5 x 20 = 20.
  EXPECT_FLOAT_EQ(step.CurrentSpeed(), 20.0f);
  auto& action = *static_cast<StateMachine&>(*g).states()[0]->enter[0];
  EXPECT_EQ(action.Status(), TaskStatus::Success);
  EXPECT_EQ(action.Label(), "Apply Speed Increment [LevelSpeed]");
  // A count other than 0 makes the reset visible.
  step.CurrentIncrement(7);
  auto r = Enter(R"({"task": "Orvn.ResetSpeedIncrement", "params": {"SpeedIncrement": {"asset": "LevelSpeed"}}})");
  EXPECT_EQ(step.CurrentIncrement(), 0);
  EXPECT_FLOAT_EQ(step.CurrentSpeed(), 10.0f);
  EXPECT_EQ(static_cast<StateMachine&>(*r).states()[0]->enter[0]->Label(), "Reset Speed Increment [LevelSpeed]");
}

TEST_F(HeroTasks, TouchInputDownIsTrueWhileAFingerIsDown) {
  TouchScreen touches;
  TouchScreen::SetCurrent(&touches);
  // Each call builds a fresh tree, so an earlier answer can't carry over.
  auto ask = [&] {
    auto g = FlowGraphLoader(registry, this).LoadText(R"({"type": "bt", "root": {"task": "TouchInputDown"}})", "t.json");
    g->Start();
    g->Tick();
    return g->Succeeded();
  };
  EXPECT_FALSE(ask());
  touches.Press(0, {10, 10});
  runtime.Step(0.02f);
  EXPECT_TRUE(ask());
  // The current screen is a static pointer to a local, so it has to be cleared before touches goes
  // out of scope.
  TouchScreen::SetCurrent(nullptr);
}

}  // namespace
