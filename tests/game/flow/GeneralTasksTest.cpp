#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/flow/BehaviourTree.h"
#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/StateMachine.h"
#include "engine/runtime/Runtime.h"
#include "game/flow/tasks/GeneralTasks.h"

using namespace engine;
using namespace engine::flow;

namespace {

// Stand-ins for shared variables and channels: a value, and how often it was written.
template <typename T>
struct FakeVariable {
  T value{};
  int writes = 0;
};
struct Record {};
struct FakeChannel {
  std::map<int, std::function<void()>> listeners;
  int next = 0;
  void Raise() {
    auto copy = listeners;
    for (auto& [id, fn] : copy) fn();
  }
};

template <typename T>
void TeachVariable(const char* kind) {
  AssetKinds::RegisterVariable<T>(
      kind, [](const void* a) { return static_cast<const FakeVariable<T>*>(a)->value; },
      [](void* a, const T& v) {
        auto* f = static_cast<FakeVariable<T>*>(a);
        f->value = v;
        ++f->writes;
      });
  AssetKinds::RegisterUntyped({kind, [](const void*) { return false; }, nullptr});
}

struct GeneralTasks : testing::Test, IAssetResolver {
  GeneralTasks() {
    Orvn::RegisterGeneralTasks(registry);
    TeachVariable<int>("IntVariable");
    TeachVariable<float>("FloatVariable");
    TeachVariable<bool>("BoolVariable");
    TeachVariable<std::string>("StringVariable");
    RegisterAssetClass<Record>("Record");
    AssetKinds::RegisterVariable<Record*>(
        "RecordVariable", [](const void* a) { return static_cast<const FakeVariable<Record*>*>(a)->value; },
        [](void* a, Record* const& v) { static_cast<FakeVariable<Record*>*>(a)->value = v; });
    AssetKinds::RegisterUntyped({"RecordVariable",
                                 [](const void* a) { return static_cast<const FakeVariable<Record*>*>(a)->value == nullptr; },
                                 [](void* a) { static_cast<FakeVariable<Record*>*>(a)->value = nullptr; }});
    AssetKinds::RegisterEvent({"GameEvent", [](void* a) { static_cast<FakeChannel*>(a)->Raise(); },
                               [](void* a, std::function<void()> fn) {
                                 auto* c = static_cast<FakeChannel*>(a);
                                 int id = c->next++;
                                 c->listeners[id] = std::move(fn);
                                 return Subscription([c, id] { c->listeners.erase(id); });
                               }});
  }
  void* FindAsset(std::string_view name, std::string_view kind) override {
    std::string n(name);
    if (kind == "IntVariable" && ints.count(n)) return &ints[n];
    if (kind == "FloatVariable" && floats.count(n)) return &floats[n];
    if (kind == "BoolVariable" && bools.count(n)) return &bools[n];
    if (kind == "StringVariable" && texts.count(n)) return &texts[n];
    if (kind == "RecordVariable" && n == "Selected") return &selected;
    if (kind == "Record" && n == "Level1") return &level1;
    if (kind == "GameEvent" && n == "OnDied") return &onDied;
    return nullptr;
  }

  std::unique_ptr<FlowGraph> Load(const std::string& text) {
    return FlowGraphLoader(registry, this).LoadText(text, "tasks.json");
  }
  // Runs one action task as the only enter action of a state machine.
  std::unique_ptr<FlowGraph> RunAction(const std::string& task, const std::string& variables = "{}") {
    auto g = Load(R"({"type": "fsm", "variables": )" + variables + R"(, "states": [{"name": "S", "enter": [)" + task +
                  "]}]}");
    g->Start();
    return g;
  }
  // Asks one condition task once.
  bool Ask(const std::string& task, const std::string& variables = "{}") {
    auto g = Load(R"({"type": "bt", "variables": )" + variables + R"(, "root": )" + task + "}");
    g->Start();
    g->Tick();
    return g->Succeeded();
  }
  ActionTask& FirstAction(FlowGraph& g) { return *static_cast<StateMachine&>(g).states()[0]->enter[0]; }

  TaskRegistry registry;
  Runtime runtime;
  std::map<std::string, FakeVariable<int>> ints;
  std::map<std::string, FakeVariable<float>> floats;
  std::map<std::string, FakeVariable<bool>> bools;
  std::map<std::string, FakeVariable<std::string>> texts;
  FakeVariable<Record*> selected;
  Record level1;
  FakeChannel onDied;
};

}  // namespace

TEST_F(GeneralTasks, SetIntVariableAppliesItsOperation) {
  struct Case {
    const char* op;
    int a, b, result;
  };
  for (Case c : {Case{"Set", 4, 9, 9}, Case{"Add", 4, 9, 13}, Case{"Subtract", 4, 9, -5}, Case{"Multiply", 4, -3, -12},
                 Case{"Divide", 9, 2, 4}, Case{"Divide", -9, 2, -4}, Case{"Add", INT32_MAX, 1, INT32_MIN},
                 Case{"Divide", INT32_MIN, -1, INT32_MIN}}) {
    ints["A"] = {c.a};
    RunAction(R"({"task": "SetIntVariable", "params": {"valueA": {"asset": "A"}, "valueB": )" + std::to_string(c.b) +
              R"(, "Operation": ")" + c.op + R"("}})");
    EXPECT_EQ(ints["A"].value, c.result) << c.a << " " << c.op << " " << c.b;
  }
  ints["A"] = {7};
  RunAction(R"({"task": "SetIntVariable", "params": {"valueA": {"asset": "A"}, "valueB": 7, "Operation": 4}})");
  EXPECT_EQ(ints["A"].value, 1) << "operations are also given by number";
}

TEST_F(GeneralTasks, IntegerDivisionByZeroKeepsTheValueAndWarns) {
  ints["A"] = {7};
  LogCapture log;
  auto g = RunAction(R"({"task": "SetIntVariable", "params": {"valueA": {"asset": "A"}, "valueB": 0, "Operation": "Divide"}})");
  EXPECT_EQ(ints["A"].value, 7);
  EXPECT_EQ(ints["A"].writes, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SetIntVariable] - A /= 0: division by 0 refused, 7 kept"));
  EXPECT_EQ(FirstAction(*g).Status(), TaskStatus::Success);
}

TEST_F(GeneralTasks, SetFloatBoolAndStringVariables) {
  floats["F"] = {1.5f};
  bools["B"] = {false};
  texts["T"] = {"old"};
  RunAction(R"({"task": "SetFloatVariable", "params": {"valueA": {"asset": "F"}, "valueB": 4, "Operation": "Multiply"}},
               {"task": "SetBoolVariable", "params": {"valueA": {"asset": "B"}, "valueB": true}},
               {"task": "SetStringVariable", "params": {"valueA": {"asset": "T"}, "valueB": {"var": "name"}}})",
            R"({"name": {"type": "string", "value": "new"}})");
  EXPECT_FLOAT_EQ(floats["F"].value, 6.0f);
  EXPECT_TRUE(bools["B"].value);
  EXPECT_EQ(texts["T"].value, "new");
  floats["F"] = {1.0f};
  RunAction(R"({"task": "SetFloatVariable", "params": {"valueA": {"asset": "F"}, "valueB": 0, "Operation": "Divide"}})");
  EXPECT_TRUE(std::isinf(floats["F"].value));
}

TEST_F(GeneralTasks, ComparisonsOfIntsFloatsAndBools) {
  struct Case {
    std::string task;
    bool expected;
  };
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

TEST_F(GeneralTasks, LerpFloatToSlowsDownAndEndsWithoutSnapping) {
  floats["A"] = {0.0f};
  floats["B"] = {1.0f};
  auto g = Load(R"({"type": "fsm", "states": [{"name": "S", "enter": [
    {"task": "LerpFloatTo", "params": {"speed": 5, "valueA": {"asset": "A"}, "valueB": {"asset": "B"}}}]}]})");
  runtime.Step(0.1f);  // each frame closes half of the gap
  g->Start();
  std::vector<float> seen{floats["A"].value};
  while (FirstAction(*g).IsRunning() && seen.size() < 20) {
    runtime.Step(0.1f);
    g->Tick();
    seen.push_back(floats["A"].value);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.75f, 0.875f, 0.9375f, 0.96875f, 0.984375f, 0.9921875f}));
  EXPECT_EQ(floats["A"].writes, 7);  // every step is written through the variable
  EXPECT_NE(floats["A"].value, 1.0f);
}

TEST_F(GeneralTasks, LerpFloatToAlreadyAtItsTargetEndsOnItsFirstFrame) {
  floats["A"] = {2.0f};
  auto g = RunAction(R"({"task": "LerpFloatTo", "params": {"speed": 1, "valueA": {"asset": "A"}, "valueB": 2.005}})");
  EXPECT_EQ(FirstAction(*g).Status(), TaskStatus::Success);
  EXPECT_FLOAT_EQ(floats["A"].value, 2.0f);
}

TEST_F(GeneralTasks, GetElapsedTimeMeasuresGameTime) {
  runtime.Run(10, 0.25f);
  auto g = RunAction(R"({"task": "GetElapsedTime", "params": {"startTime": 0.5, "outElapsedTime": {"var": "out"}}})",
                     R"({"out": {"type": "float"}})");
  EXPECT_FLOAT_EQ(g->blackboard().Get<float>("out"), Time::time() - 0.5f);
  EXPECT_GT(g->blackboard().Get<float>("out"), 1.0f);
}

TEST_F(GeneralTasks, UpdateHighScoreRaisesOnlyABetterScore) {
  struct Case {
    int distance, best, after;
    bool announced;
  };
  for (Case c : {Case{120, 100, 120, true}, Case{100, 100, 100, false}, Case{80, 100, 100, false}}) {
    ints["Distance"] = {c.distance};
    ints["Best"] = {c.best};
    LogCapture log;
    RunAction(R"({"task": "Orvn.UpdateHighScore", "params": {"lastRunDistance": {"asset": "Distance"},
                  "tournamentHighScore": {"asset": "Best"}}})");
    EXPECT_EQ(ints["Best"].value, c.after);
    EXPECT_EQ(ints["Best"].writes, c.announced ? 1 : 0);
    EXPECT_TRUE(log.Contains(fmt::format("Checking for highscore. Last run distance: {}, highscore: {}", c.distance, c.best)));
    EXPECT_EQ(log.Contains(fmt::format("New Highscore! {}", c.distance)), c.announced);
  }
}

TEST_F(GeneralTasks, CheckSOEventHearsItsChannelOnlyWhileItsStateIsActive) {
  auto g = Load(R"({"type": "fsm", "states": [
    {"name": "Alive", "transitions": [{"to": "Dead", "condition": {"task": "CheckSOEvent", "params": {"gameEvent": {"asset": "OnDied"}}}}]},
    {"name": "Dead", "enter": [{"task": "RaiseEvent", "params": {"Event": {"asset": "OnDied"}}}],
     "transitions": [{"to": "Alive", "condition": {"task": "CheckGraphEvent", "params": {"eventName": "Revive"}}}]}]})");
  auto& fsm = static_cast<StateMachine&>(*g);
  runtime.Step(0.02f);
  g->Start();
  g->Tick();
  EXPECT_EQ(onDied.listeners.size(), 1u);
  runtime.Step(0.02f);
  g->Tick();
  EXPECT_EQ(fsm.CurrentStateName(), "Alive");  // its ordinary answer is false
  onDied.Raise();                              // outside the graph's tick: taken at once
  EXPECT_EQ(fsm.CurrentStateName(), "Dead");
  EXPECT_TRUE(onDied.listeners.empty());  // no longer listening once the state is left

  auto& check = *fsm.states()[0]->transitions[0].conditions.conditions[0];
  EXPECT_EQ(check.Label(), "Check Event [OnDied]");
  EXPECT_EQ(fsm.states()[1]->enter[0]->Label(), "Raise Event OnDied");
  auto unbound = Load(R"({"type": "bt", "root": {"task": "CheckSOEvent"}})");
  EXPECT_EQ(static_cast<BTCondition*>(static_cast<BehaviourTree&>(*unbound).root())->task->Label(), "Check Event [NULL]");
}

TEST_F(GeneralTasks, NullVariables) {
  selected.value = &level1;
  EXPECT_FALSE(Ask(R"({"task": "Orvn.VariableIsNull", "params": {"Variable": {"asset": "Selected"}}})"));
  RunAction(R"({"task": "Orvn.SetVariableToNull", "params": {"Variable": {"asset": "Selected"}}})");
  EXPECT_EQ(selected.value, nullptr);
  EXPECT_TRUE(Ask(R"({"task": "Orvn.VariableIsNull", "params": {"Variable": {"asset": "Selected"}}})"));

  auto g = RunAction(R"({"task": "Orvn.SetVariableToNull", "params": {"Variable": {"var": "level"}}})",
                     R"({"level": {"type": "Record", "asset": "Level1"}})");
  EXPECT_EQ(g->blackboard().Get<Record*>("level"), nullptr);

  ints["Gems"] = {5};
  LogCapture log;
  RunAction(R"({"task": "Orvn.SetVariableToNull", "params": {"Variable": {"asset": "Gems"}}})");
  EXPECT_EQ(ints["Gems"].value, 5);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Gems cannot hold nothing"));
  EXPECT_FALSE(Ask(R"({"task": "Orvn.VariableIsNull", "params": {"Variable": {"asset": "Gems"}}})"));
}

TEST_F(GeneralTasks, IntervalSuccessPassesOnItsIntervals) {
  auto g = Load(R"({"type": "bt", "repeat": true,
    "variables": {"attempt": {"type": "int"}, "index": {"type": "int"}, "intervals": {"type": "int[]", "value": [1, 3, 5]}},
    "root": {"task": "IntervalSuccess", "params": {"CurrentAttempt": {"var": "attempt"},
             "CurrentIntervalIndex": {"var": "index"}, "SuccessIntervals": {"var": "intervals"}}}})");
  std::vector<int> passes;
  g->AddStateListener([&](const FlowGraph&, const std::string&, const std::string& to) {
    if (to == "Success") passes.push_back(static_cast<int>(runtime.clock().frameCount));
  });
  g->Start();
  for (int i = 0; i < 19; ++i) {
    runtime.Step(0.02f);
    g->Tick();
  }
  EXPECT_EQ(passes, (std::vector<int>{1, 4, 9, 14, 19}));
  EXPECT_EQ(g->blackboard().Get<int>("index"), 2);
}
