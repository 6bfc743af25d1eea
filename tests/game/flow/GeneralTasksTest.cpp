/*
 * Runs the general flow tasks inside small graphs written as JSON and checks what they do to
 * shared variables, event channels and the graph's own blackboard. The fixture registers the tasks
 * and asset kinds, loads a content folder of named assets and joins both through a
 * FlowAssetBridge, so an asset named in a graph is the same object the test reads by that name.
 * RunAction makes an action the enter action of a one-state machine, while Ask makes a condition
 * the root of a behaviour tree and ticks it once. Tasks that last several frames are driven by
 * stepping the Runtime before the graph ticks.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/flow/BehaviourTree.h"
#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/StateMachine.h"
#include "engine/runtime/Runtime.h"
#include "game/core/SharedVariables.h"
#include "game/flow/FlowAssetBridge.h"
#include "game/flow/tasks/GeneralTasks.h"
#include "tests/game/core/SharedStateWorld.h"

using namespace engine;
using namespace engine::flow;

namespace {

// An asset class and a variable that can hold nothing, for the null checks.
struct Record : DataAsset {};
using RecordVariable = Orvn::Variable<Record*>;

// Counts the writes of a shared variable (its channel hears every one).
struct WriteCounter {
  int writes = 0;
  Orvn::GameEventBase* channel = nullptr;
  // The lambda holds this object's address, so a counter must stay where it was made and not be
  // copied or moved once it watches a channel.
  Orvn::Callback<> callback{[this] { ++writes; }};
  void Watch(Orvn::GameEventBase& c) {
    channel = &c;
    channel->AddListener(callback);
  }
  // The variable belongs to the fixture's registry and outlives the counter, so the listener has
  // to be taken off or a later write would call into a dead object.
  ~WriteCounter() {
    if (channel) channel->RemoveListener(callback);
  }
};

struct GeneralTasks : testing::Test {
  GeneralTasks() {
    Orvn::RegisterGeneralTasks(registry);
    Orvn::FlowAssetBridge::RegisterVariable<RecordVariable>("RecordVariable");
    Orvn::FlowAssetBridge::RegisterAssetClass<Record>("Record");
    world.Write("kinds.assets.json", R"({"assets": [
      {"name": "A", "kind": "IntVariable"}, {"name": "Distance", "kind": "IntVariable"},
      {"name": "Best", "kind": "IntVariable"}, {"name": "Gems", "kind": "IntVariable"},
      {"name": "F", "kind": "FloatVariable"}, {"name": "LA", "kind": "FloatVariable"},
      {"name": "LB", "kind": "FloatVariable"}, {"name": "Flag", "kind": "BoolVariable"},
      {"name": "T", "kind": "StringVariable"}, {"name": "OnDied", "kind": "GameEvent"},
      {"name": "Selected", "kind": "RecordVariable"}, {"name": "Level1", "kind": "Record"}]})");
    // The order matters: the kinds have to be registered before Load builds the assets from the
    // file written above, and the bridge is made last, from the loaded registry.
    world.registry = std::make_unique<AssetRegistry>();
    Orvn::RegisterSharedStateKinds(*world.registry);
    world.registry->RegisterKind<Record>("Record");
    world.registry->RegisterKind<RecordVariable>("RecordVariable");
    world.registry->Load(world.content.Path());
    bridge = std::make_unique<Orvn::FlowAssetBridge>(*world.registry);
  }
  Orvn::IntVariable& Int(const char* name) { return world.registry->Get<Orvn::IntVariable>(name); }
  Orvn::FloatVariable& Float(const char* name) { return world.registry->Get<Orvn::FloatVariable>(name); }

  std::unique_ptr<FlowGraph> Load(const std::string& text) {
    return FlowGraphLoader(registry, bridge.get()).LoadText(text, "tasks.json");
  }
  // Runs one action task as the only enter action of a state machine.
  std::unique_ptr<FlowGraph> RunAction(const std::string& task, const std::string& variables = "{}") {
    // The task text is pasted into the enter list as it is, so it may also hold several tasks
    // separated by commas. The graph is returned so that a test can still read the task's status
    // and the blackboard.
    auto g = Load(R"({"type": "fsm", "variables": )" + variables + R"(, "states": [{"name": "S", "enter": [)" + task +
                  "]}]}");
    g->Start();
    return g;
  }
  // Asks one condition task once.
  bool Ask(const std::string& task, const std::string& variables = "{}") {
    // The tree is just the condition, so after one tick the graph has succeeded exactly when the
    // condition answered true.
    auto g = Load(R"({"type": "bt", "variables": )" + variables + R"(, "root": )" + task + "}");
    g->Start();
    g->Tick();
    return g->Succeeded();
  }
  // The static_cast is right only for graphs loaded with type "fsm" whose first state has an enter
  // action; a behaviour tree must not be passed here.
  ActionTask& FirstAction(FlowGraph& g) { return *static_cast<StateMachine&>(g).states()[0]->enter[0]; }

  Orvn::testing_support::SharedStateWorld world;
  std::unique_ptr<Orvn::FlowAssetBridge> bridge;
  TaskRegistry registry;
  Runtime runtime;
};

}  // namespace

TEST_F(GeneralTasks, SetIntVariableAppliesItsOperation) {
  struct Case {
    const char* op;
    int a, b, result;
  };
  // The edge cases fix the integer rules: -9 / 2 is cut towards zero to -4, and INT32_MAX + 1
  // wraps round to INT32_MIN. INT32_MIN / -1 would be 2147483648, which does not fit in 32 bits,
  // and gives INT32_MIN again. In C++ both overflows are undefined for plain int, so the task
  // cannot simply use the operators.
  for (Case c : {Case{"Set", 4, 9, 9}, Case{"Add", 4, 9, 13}, Case{"Subtract", 4, 9, -5}, Case{"Multiply", 4, -3, -12},
                 Case{"Divide", 9, 2, 4}, Case{"Divide", -9, 2, -4}, Case{"Add", INT32_MAX, 1, INT32_MIN},
                 Case{"Divide", INT32_MIN, -1, INT32_MIN}}) {
    Int("A").Value(c.a);
    RunAction(R"({"task": "SetIntVariable", "params": {"valueA": {"asset": "A"}, "valueB": )" + std::to_string(c.b) +
              R"(, "Operation": ")" + c.op + R"("}})");
    EXPECT_EQ(Int("A").Value(), c.result) << c.a << " " << c.op << " " << c.b;
  }
  // Number 4 is Divide, and 7 / 7 = 1 tells it apart from the others: Set would leave 7, Add 14,
  // Subtract 0 and Multiply 49.
  Int("A").Value(7);
  RunAction(R"({"task": "SetIntVariable", "params": {"valueA": {"asset": "A"}, "valueB": 7, "Operation": 4}})");
  EXPECT_EQ(Int("A").Value(), 1) << "operations are also given by number";
}

TEST_F(GeneralTasks, IntegerDivisionByZeroKeepsTheValueAndWarns) {
  Int("A").Value(7);
  // Made after the starting value is written, so that write is not counted.
  WriteCounter counter;
  counter.Watch(Int("A"));
  // Has to exist before the graph runs in order to catch the warning.
  LogCapture log;
  auto g = RunAction(R"({"task": "SetIntVariable", "params": {"valueA": {"asset": "A"}, "valueB": 0, "Operation": "Divide"}})");
  EXPECT_EQ(Int("A").Value(), 7);
  EXPECT_EQ(counter.writes, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SetIntVariable] - A /= 0: division by 0 refused, 7 kept"));
  // A refused division still ends the task in success, so the graph is not stopped by it.
  EXPECT_EQ(FirstAction(*g).Status(), TaskStatus::Success);
}

TEST_F(GeneralTasks, SetFloatBoolAndStringVariables) {
  Float("F").Value(1.5f);
  auto& flag = world.registry->Get<Orvn::BoolVariable>("Flag");
  auto& text = world.registry->Get<Orvn::StringVariable>("T");
  text.Value("old");
  // Three tasks share one enter list and all take effect in this one start. The string comes from
  // the blackboard variable "name", which shows that a parameter can be bound to the graph's own
  // variables as well as to an asset.
  RunAction(R"({"task": "SetFloatVariable", "params": {"valueA": {"asset": "F"}, "valueB": 4, "Operation": "Multiply"}},
               {"task": "SetBoolVariable", "params": {"valueA": {"asset": "Flag"}, "valueB": true}},
               {"task": "SetStringVariable", "params": {"valueA": {"asset": "T"}, "valueB": {"var": "name"}}})",
            R"({"name": {"type": "string", "value": "new"}})");
  EXPECT_FLOAT_EQ(Float("F").Value(), 6.0f);
  EXPECT_TRUE(flag.Value());
  EXPECT_EQ(text.Value(), "new");
  Float("F").Value(1.0f);
  // Unlike the integer task, the float one lets the division through: 1 / 0 follows floating-point
  // rules and gives infinity.
  RunAction(R"({"task": "SetFloatVariable", "params": {"valueA": {"asset": "F"}, "valueB": 0, "Operation": "Divide"}})");
  EXPECT_TRUE(std::isinf(Float("F").Value()));
}

TEST_F(GeneralTasks, ComparisonsOfIntsFloatsAndBools) {
  struct Case {
    std::string task;
    bool expected;
  };
  // Builds the JSON of one comparison. The values a and b go in without quotes, so they are read
  // as numbers, while kind and type are quoted names.
  auto check = [](const char* kind, const std::string& a, const std::string& b, const char* type) {
    return std::string(R"({"task": ")") + kind + R"(", "params": {"valueA": )" + a + R"(, "valueB": )" + b +
           R"(, "checkType": ")" + type + R"("}})";
  };
  const Case cases[] = {
      {check("CheckIntVariable", "3", "3", "Equal"), true},
      {check("CheckIntVariable", "3", "2", "Greater"), true},
      {check("CheckIntVariable", "3", "3", "Less"), false},
      {check("CheckIntVariable", "3", "3", "GreaterOrEqual"), true},
      {check("CheckIntVariable", "4", "3", "LessOrEqual"), false},
      {check("CheckFloatVariable", "1.0", "1.0009", "Equal"), true},  // within 0.001
      {check("CheckFloatVariable", "1.0", "1.0011", "Equal"), false},
      {check("CheckFloatVariable", "1.0", "1.0009", "Less"), true},  // only equality has the margin
      {check("CheckFloatVariable", "2.5", "2.5", "GreaterOrEqual"), true},
      {R"({"task": "CheckBooleanVariable", "params": {"valueA": true}})", true},  // B is true unless given
      {R"({"task": "CheckBooleanVariable", "params": {"valueA": false}})", false},
      {R"({"task": "CheckBooleanVariable", "params": {"valueA": false, "valueB": false}})", true},
  };
  for (auto& c : cases) EXPECT_EQ(Ask(c.task), c.expected) << c.task;
}

// With speed 5 and frames of 0.1 s, each step moves by 5 * 0.1 = 0.5 of the remaining gap: 0, 0.5,
// 0.75 and so on. A gap of 0.015625 (at 0.984375) is still too wide to stop, and 0.0078125 (at
// 0.9921875) is close enough. The value is left there and is not set to the target.
TEST_F(GeneralTasks, LerpFloatToSlowsDownAndEndsWithoutSnapping) {
  Float("LB").Value(1.0f);
  WriteCounter counter;
  counter.Watch(Float("LA"));
  auto g = Load(R"({"type": "fsm", "states": [{"name": "S", "enter": [
    {"task": "LerpFloatTo", "params": {"speed": 5, "valueA": {"asset": "LA"}, "valueB": {"asset": "LB"}}}]}]})");
  // Stepped before Start because the action takes its first step on entering the state and needs a
  // frame time by then; that is why the first value seen is 0.5 and not 0.
  runtime.Step(0.1f);  // each frame closes half of the gap
  g->Start();
  std::vector<float> seen{Float("LA").Value()};
  // The limit of 20 values keeps the test from looping for ever if the task never ends.
  while (FirstAction(*g).IsRunning() && seen.size() < 20) {
    runtime.Step(0.1f);
    g->Tick();
    seen.push_back(Float("LA").Value());
  }
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.75f, 0.875f, 0.9375f, 0.96875f, 0.984375f, 0.9921875f}));
  EXPECT_EQ(counter.writes, 7);  // every step is written through the variable
  EXPECT_NE(Float("LA").Value(), 1.0f);
}

TEST_F(GeneralTasks, LerpFloatToAlreadyAtItsTargetEndsOnItsFirstFrame) {
  Float("LA").Value(2.0f);
  // The gap is only 0.005, which already counts as arrived, so the task succeeds during Start
  // without any tick. The target is a plain number here, not an asset.
  auto g = RunAction(R"({"task": "LerpFloatTo", "params": {"speed": 1, "valueA": {"asset": "LA"}, "valueB": 2.005}})");
  EXPECT_EQ(FirstAction(*g).Status(), TaskStatus::Success);
  EXPECT_FLOAT_EQ(Float("LA").Value(), 2.0f);
}

TEST_F(GeneralTasks, GetElapsedTimeMeasuresGameTime) {
  runtime.Run(10, 0.25f);
  auto g = RunAction(R"({"task": "GetElapsedTime", "params": {"startTime": 0.5, "outElapsedTime": {"var": "out"}}})",
                     R"({"out": {"type": "float"}})");
  // The clock is not stepped between the task and this check, so both use the same game time. The
  // second check makes sure that time really advanced: a clock still at zero would give -0.5.
  EXPECT_FLOAT_EQ(g->blackboard().Get<float>("out"), Time::time() - 0.5f);
  EXPECT_GT(g->blackboard().Get<float>("out"), 1.0f);
}

TEST_F(GeneralTasks, UpdateHighScoreRaisesOnlyABetterScore) {
  struct Case {
    int distance, best, after;
    bool announced;
  };
  // Only a strictly greater distance is a record: 120 beats 100, but 100 against 100 is neither
  // written nor announced.
  for (Case c : {Case{120, 100, 120, true}, Case{100, 100, 100, false}, Case{80, 100, 100, false}}) {
    Int("Distance").Value(c.distance);
    Int("Best").Value(c.best);
    // Begun after both starting values are set, so one write means the task's own.
    WriteCounter counter;
    counter.Watch(Int("Best"));
    LogCapture log;
    RunAction(R"({"task": "Orvn.UpdateHighScore", "params": {"lastRunDistance": {"asset": "Distance"},
                  "tournamentHighScore": {"asset": "Best"}}})");
    EXPECT_EQ(Int("Best").Value(), c.after);
    EXPECT_EQ(counter.writes, c.announced ? 1 : 0);
    // This line is logged in all three cases; only the announcement depends on the result.
    EXPECT_TRUE(log.Contains(fmt::format("Checking for highscore. Last run distance: {}, highscore: {}", c.distance, c.best)));
    EXPECT_EQ(log.Contains(fmt::format("New Highscore! {}", c.distance)), c.announced);
  }
}

TEST_F(GeneralTasks, CheckSOEventHearsItsChannelOnlyWhileItsStateIsActive) {
  // Alive waits for the OnDied channel, while Dead raises that same channel on entering and can be
  // left only through the graph event Revive.
  auto g = Load(R"({"type": "fsm", "states": [
    {"name": "Alive", "transitions": [{"to": "Dead", "condition": {"task": "CheckSOEvent", "params": {"gameEvent": {"asset": "OnDied"}}}}]},
    {"name": "Dead", "enter": [{"task": "RaiseEvent", "params": {"Event": {"asset": "OnDied"}}}],
     "transitions": [{"to": "Alive", "condition": {"task": "CheckGraphEvent", "params": {"eventName": "Revive"}}}]}]})");
  auto& fsm = static_cast<StateMachine&>(*g);
  runtime.Step(0.02f);
  g->Start();
  g->Tick();
  auto& onDied = world.registry->Get<Orvn::GameEventBase>("OnDied");
  EXPECT_EQ(onDied.ListenerCount(), 1u);
  runtime.Step(0.02f);
  g->Tick();
  EXPECT_EQ(fsm.CurrentStateName(), "Alive");  // its ordinary answer is false
  // Entering Dead raises OnDied again, from inside this very call, so the channel has to cope with
  // being raised, and with losing a listener, while it is still handing out the first event.
  onDied.Raise();                              // outside the graph's tick: taken at once
  EXPECT_EQ(fsm.CurrentStateName(), "Dead");
  EXPECT_EQ(onDied.ListenerCount(), 0u);  // no longer listening once the state is left

  auto& check = *fsm.states()[0]->transitions[0].conditions.conditions[0];
  EXPECT_EQ(check.Label(), "Check Event [OnDied]");
  EXPECT_EQ(fsm.states()[1]->enter[0]->Label(), "Raise Event OnDied");
  // Without parameters the task has no channel, and its label must still be readable instead of
  // following a null pointer.
  auto unbound = Load(R"({"type": "bt", "root": {"task": "CheckSOEvent"}})");
  EXPECT_EQ(static_cast<BTCondition*>(static_cast<BehaviourTree&>(*unbound).root())->task->Label(), "Check Event [NULL]");
}

TEST_F(GeneralTasks, NullVariables) {
  auto& selected = world.registry->Get<RecordVariable>("Selected");
  // Starts with a real record, so the first question answers false and the change to null can be
  // seen.
  selected.Value(&world.registry->Get<Record>("Level1"));
  EXPECT_FALSE(Ask(R"({"task": "Orvn.VariableIsNull", "params": {"Variable": {"asset": "Selected"}}})"));
  RunAction(R"({"task": "Orvn.SetVariableToNull", "params": {"Variable": {"asset": "Selected"}}})");
  EXPECT_EQ(selected.Value(), nullptr);
  EXPECT_TRUE(Ask(R"({"task": "Orvn.VariableIsNull", "params": {"Variable": {"asset": "Selected"}}})"));

  // The same task also clears a blackboard variable: "level" starts out holding Level1 and ends as
  // null.
  auto g = RunAction(R"({"task": "Orvn.SetVariableToNull", "params": {"Variable": {"var": "level"}}})",
                     R"({"level": {"type": "Record", "asset": "Level1"}})");
  EXPECT_EQ(g->blackboard().Get<Record*>("level"), nullptr);

  // An int has no empty state, so the task leaves 5 as it is and warns, and the null check answers
  // false instead of failing.
  Int("Gems").Value(5);
  LogCapture log;
  RunAction(R"({"task": "Orvn.SetVariableToNull", "params": {"Variable": {"asset": "Gems"}}})");
  EXPECT_EQ(Int("Gems").Value(), 5);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Gems cannot hold nothing"));
  EXPECT_FALSE(Ask(R"({"task": "Orvn.VariableIsNull", "params": {"Variable": {"asset": "Gems"}}})"));
}

TEST_F(GeneralTasks, IntervalSuccessPassesOnItsIntervals) {
  // The tree repeats, so it goes on asking after each success. With intervals 1, 3 and 5 it passes
  // on frame 1, then 3 frames later on 4, then 5 later on 9. The last interval is then used again,
  // giving 14 and 19, and the index stays at 2 instead of running past the end.
  auto g = Load(R"({"type": "bt", "repeat": true,
    "variables": {"attempt": {"type": "int"}, "index": {"type": "int"}, "intervals": {"type": "int[]", "value": [1, 3, 5]}},
    "root": {"task": "IntervalSuccess", "params": {"CurrentAttempt": {"var": "attempt"},
             "CurrentIntervalIndex": {"var": "index"}, "SuccessIntervals": {"var": "intervals"}}}})");
  std::vector<int> passes;
  // Records the frame number of each success; failures in between are reported under another state
  // name and are skipped.
  g->AddStateListener([&](const FlowGraph&, const std::string&, const std::string& to) {
    if (to == "Success") passes.push_back(static_cast<int>(runtime.clock().frameCount));
  });
  g->Start();
  // Step comes before Tick, so the first question is asked on frame 1. The nineteenth frame is
  // just enough to see the last interval used three times.
  for (int i = 0; i < 19; ++i) {
    runtime.Step(0.02f);
    g->Tick();
  }
  EXPECT_EQ(passes, (std::vector<int>{1, 4, 9, 14, 19}));
  EXPECT_EQ(g->blackboard().Get<int>("index"), 2);
}
