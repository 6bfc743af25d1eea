#include <gtest/gtest.h>

#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/FlowGraphOwner.h"
#include "engine/flow/StateMachine.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/flow/FlowTestTasks.h"

using namespace engine;
using namespace engine::flow;
using flowtest::Journal;

namespace {

struct StateMachineTest : testing::Test {
  StateMachineTest() {
    flowtest::RegisterTestTasks(registry);
    Journal().clear();
  }
  // Loads the graph onto an owner in a fresh scene and records its state changes.
  StateMachine& Load(const std::string& text) {
    auto graph = FlowGraphLoader(registry).LoadText(text, "test.json");
    auto* fsm = dynamic_cast<StateMachine*>(graph.get());
    EXPECT_NE(fsm, nullptr);
    fsm->AddStateListener([this](const FlowGraph&, const std::string& from, const std::string& to) {
      changes.push_back(from + ">" + to);
    });
    owner = &scene.CreateObject("Flow").AddComponent<FlowGraphOwner>(std::move(graph));
    return *fsm;
  }
  std::vector<std::string> changes;  // outlives the scene, whose teardown stops the graph
  TaskRegistry registry;
  Runtime runtime;
  Scene& scene = runtime.CreateScene("Main");
  FlowGraphOwner* owner = nullptr;
};

}  // namespace

// A menu waits for a flag, a run lasts two frames and then moves on by itself.
TEST_F(StateMachineTest, Walkthrough) {
  StateMachine& fsm = Load(R"({
    "type": "fsm", "name": "Main",
    "variables": {"Play": {"type": "bool", "value": false}},
    "start": "Menu",
    "states": [
      {"name": "Menu",
       "enter": [{"task": "Test.Note", "params": {"tag": "menu"}}],
       "exit": [{"task": "Test.Note", "params": {"tag": "leave"}}],
       "transitions": [{"to": "Run", "condition": {"task": "IsSet", "params": {"value": {"var": "Play"}}}}]},
      {"name": "Run",
       "enter": [{"task": "Test.Note", "params": {"tag": "run", "frames": 2}}],
       "transitions": [{"to": "Done"}]},
      {"name": "Done", "final": true}
    ]})");

  runtime.Step(0.02f);
  EXPECT_EQ(fsm.CurrentStateName(), "Menu");
  runtime.Step(0.02f);
  EXPECT_EQ(fsm.CurrentStateName(), "Menu");

  fsm.blackboard().Set("Play", true);
  runtime.Step(0.02f);  // leaves the menu; the run's first update comes with its entry
  EXPECT_EQ(fsm.CurrentStateName(), "Run");
  runtime.Step(0.02f);  // second update ends the run, "finished" passes in the same frame
  EXPECT_EQ(fsm.CurrentStateName(), "");
  EXPECT_TRUE(fsm.IsFinished());
  EXPECT_TRUE(fsm.Succeeded());

  EXPECT_EQ(Journal(), (std::vector<std::string>{"menu.Execute", "menu.Stop", "leave.Execute", "leave.Stop",
                                                 "run.Execute", "run.Update", "run.Update", "run.Stop"}));
  EXPECT_EQ(changes, (std::vector<std::string>{">Menu", "Menu>Run", "Run>Done", "Done>"}));
}

TEST_F(StateMachineTest, TransitionsAreCheckedInOrderAndAnyStateFirst) {
  StateMachine& fsm = Load(R"({
    "type": "fsm", "start": "A",
    "variables": {"x": {"type": "bool", "value": true}, "dead": {"type": "bool"}},
    "states": [
      {"name": "A", "transitions": [
        {"to": "B", "condition": {"task": "IsSet", "params": {"value": {"var": "x"}}}},
        {"to": "C", "condition": {"task": "IsSet", "params": {"value": {"var": "x"}}}}]},
      {"name": "B", "enter": [{"task": "Test.Note", "params": {"frames": -1}}]},
      {"name": "C"},
      {"name": "Dead"}
    ],
    "anyState": [{"to": "Dead", "condition": {"task": "IsSet", "params": {"value": {"var": "dead"}}}}]})");
  runtime.Step(0.02f);
  EXPECT_EQ(fsm.CurrentStateName(), "B");
  fsm.blackboard().Set("dead", true);
  runtime.Step(0.02f);
  EXPECT_EQ(fsm.CurrentStateName(), "Dead");
  runtime.Step(0.02f);  // an "any state" transition does not re-enter its own target
  EXPECT_EQ(changes, (std::vector<std::string>{">A", "A>B", "B>Dead"}));
  EXPECT_EQ(Journal().back(), "note.Interrupted");
}

TEST_F(StateMachineTest, ActionsInSequenceRunOneAfterAnother) {
  StateMachine& fsm = Load(R"({
    "type": "fsm",
    "states": [{"name": "S", "enterInSequence": true, "enter": [
      {"task": "Test.Note", "params": {"tag": "a", "frames": 1}},
      {"task": "Test.Note", "params": {"tag": "b"}},
      {"task": "Test.Note", "params": {"tag": "c", "frames": 2}}]}]})");
  runtime.Step(0.02f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Execute", "a.Update", "a.Stop", "b.Execute", "b.Stop",
                                                 "c.Execute", "c.Update", "c.Update", "c.Stop"}));
  EXPECT_TRUE(fsm.CurrentState()->finished);
}

// A task of the sequence that ends between frames (a load's callback) is done: the
// sequence goes on to the next one instead of starting it again.
TEST_F(StateMachineTest, ATaskEndedBetweenFramesIsNotStartedAgain) {
  StateMachine& fsm = Load(R"({
    "type": "fsm",
    "states": [{"name": "S", "enterInSequence": true, "enter": [
      {"task": "Test.Awaits", "params": {"tag": "load"}},
      {"task": "Test.Note", "params": {"tag": "next"}}]}]})");
  runtime.Run(2, 0.02f);
  ASSERT_EQ(flowtest::Awaits::Running().size(), 1u);
  flowtest::Awaits::Running().front()->Finish();
  runtime.Run(2, 0.02f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"load.Execute", "next.Execute", "next.Stop"}));
  EXPECT_TRUE(fsm.CurrentState()->finished);
}

TEST_F(StateMachineTest, UpdateActionsRunEveryFrame) {
  Load(R"({"type": "fsm", "states": [{"name": "S", "update": [{"task": "Test.Note", "params": {"tag": "u"}}]}]})");
  runtime.Run(3, 0.02f);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "u.Execute"), 3);
}

TEST_F(StateMachineTest, NestedGraphFinishesItsState) {
  StateMachine& fsm = Load(R"({
    "type": "fsm", "start": "Outer",
    "states": [
      {"name": "Outer",
       "subgraph": {"type": "fsm", "states": [
         {"name": "In1", "enter": [{"task": "Test.Note", "params": {"tag": "in", "frames": 1}}],
          "transitions": [{"to": "In2"}]},
         {"name": "In2", "final": true}]},
       "transitions": [{"to": "After"}]},
      {"name": "After"}]})");
  std::vector<std::string> all;
  auto previous = FlowGraph::SetGlobalStateListener(
      [&](const FlowGraph& g, const std::string& from, const std::string& to) { all.push_back(g.Name() + ":" + to); });
  runtime.Step(0.02f);  // the nested machine runs In1 for a frame
  runtime.Step(0.02f);
  FlowGraph::SetGlobalStateListener(previous);
  EXPECT_EQ(fsm.CurrentStateName(), "After");
  EXPECT_EQ(all, (std::vector<std::string>{"test:Outer", "test/Outer:In1", "test/Outer:In2", "test/Outer:", "test:After"}));
}

TEST_F(StateMachineTest, GraphEventIsTrueForTheRestOfItsFrame) {
  StateMachine& fsm = Load(R"({
    "type": "fsm",
    "states": [
      {"name": "Shop", "transitions": [{"to": "Menu", "condition": {"task": "CheckGraphEvent", "params": {"eventName": "CloseShop"}}}]},
      {"name": "Menu"}]})");
  runtime.Step(0.02f);
  owner->SendEvent("Other");
  EXPECT_EQ(fsm.CurrentStateName(), "Shop");
  owner->SendEvent("CloseShop");  // between frames: the graph re-checks at once
  EXPECT_EQ(fsm.CurrentStateName(), "Menu");
}

TEST_F(StateMachineTest, EventSentByAnEnterActionIsHeardInTheSameFrame) {
  StateMachine& fsm = Load(R"({
    "type": "fsm",
    "states": [
      {"name": "A", "enter": [{"task": "SendGraphEvent", "params": {"eventName": "Go"}}],
       "transitions": [{"to": "B", "condition": {"task": "CheckGraphEvent", "params": {"eventName": "Go"}}}]},
      {"name": "B", "transitions": [{"to": "A", "condition": {"task": "CheckGraphEvent", "params": {"eventName": "Back"}}}]}]})");
  runtime.Step(0.02f);
  EXPECT_EQ(fsm.CurrentStateName(), "B");
  runtime.Step(0.02f);  // one-shot answers do not carry into the next frame
  EXPECT_EQ(fsm.CurrentStateName(), "B");
}

// A reset heard in the state it leads to is used up there: a start heard in the same frame
// moves the machine on, and the reset does not pull it back (a quick tap on a fresh menu).
TEST_F(StateMachineTest, AnEventUsedOnceDoesNotFireAgainInItsFrame) {
  StateMachine& fsm = Load(R"({
    "type": "fsm", "start": "Ready",
    "states": [
      {"name": "Ready", "transitions": [{"to": "Riding", "condition": {"task": "CheckGraphEvent", "params": {"eventName": "Start"}}}]},
      {"name": "Riding", "transitions": [{"to": "Ready", "condition": {"task": "CheckGraphEvent", "params": {"eventName": "Stop"}}}]}],
    "anyState": [{"to": "Ready", "condition": {"task": "CheckGraphEvent", "params": {"eventName": "Reset"}}}]})");
  runtime.Step(0.02f);
  owner->SendEvent("Reset");
  owner->SendEvent("Start");
  EXPECT_EQ(fsm.CurrentStateName(), "Riding");
  runtime.Step(0.02f);
  EXPECT_EQ(fsm.CurrentStateName(), "Riding");
  // And a reset that moves the machine is used by that move: Start then Reset ends in Ready.
  owner->SendEvent("Stop");
  owner->SendEvent("Start");
  owner->SendEvent("Reset");
  EXPECT_EQ(fsm.CurrentStateName(), "Ready");
  runtime.Step(0.02f);
  EXPECT_EQ(fsm.CurrentStateName(), "Ready");
}

TEST_F(StateMachineTest, DisablingTheOwnerStopsTheGraphAndEnablingRestartsIt) {
  StateMachine& fsm = Load(R"({"type": "fsm", "states": [{"name": "S", "enter": [{"task": "Test.Note", "params": {"frames": -1}}]}]})");
  runtime.Step(0.02f);
  owner->SetEnabled(false);
  EXPECT_FALSE(fsm.IsRunning());
  EXPECT_EQ(Journal().back(), "note.Interrupted");
  owner->SetEnabled(true);
  EXPECT_EQ(fsm.CurrentStateName(), "S");
  EXPECT_EQ(changes, (std::vector<std::string>{">S", "S>", ">S"}));
}

TEST_F(StateMachineTest, ImmediateCycleIsCutAtTheFrameLimit) {
  StateMachine& fsm = Load(R"({
    "type": "fsm", "variables": {"t": {"type": "bool", "value": true}},
    "states": [
      {"name": "A", "transitions": [{"to": "B", "condition": {"task": "IsSet", "params": {"value": {"var": "t"}}}}]},
      {"name": "B", "transitions": [{"to": "A", "condition": {"task": "IsSet", "params": {"value": {"var": "t"}}}}]}]})");
  runtime.Step(0.02f);
  EXPECT_TRUE(fsm.IsRunning());
  EXPECT_LE(changes.size(), size_t(StateMachine::kMaxTransitionsPerFrame * 2 + 1));
}
