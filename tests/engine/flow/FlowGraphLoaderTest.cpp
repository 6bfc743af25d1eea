/*
 * Checks what the loader makes of graph text and files: parameters bound to constants, variables
 * or assets, and one precise error for a graph it refuses. A small resolver plays the asset
 * registry, and a task that reads and writes through its parameters shows where each binding
 * leads. Asset kinds are registered in the fixture before anything is loaded, because the loader
 * looks up types and assets by those kind names. The error tests compare text, so the wording of
 * messages is part of what is fixed here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/flow/FlowGraphError.h"
#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/StateMachine.h"
#include "tests/engine/flow/FlowTestTasks.h"

using namespace engine::flow;

namespace {

// A shared int variable and a level record, as the asset registry would hand them out.
struct Counter {
  int value = 0;
};
struct LevelRecord {
  std::string title;
};

// Both name and kind must match, because the result is an untyped pointer that is later cast
// according to the kind. Asking for "Gems" as a TestLevel gives null, which the loader reports as
// an unknown asset.
struct Assets : IAssetResolver {
  void* FindAsset(std::string_view name, std::string_view kind) override {
    if (name == "Gems" && kind == "TestIntVariable") return &gems;
    if (name == "Level1" && kind == "TestLevel") return &level;
    return nullptr;
  }
  // Graphs hold pointers to these members, so the resolver must outlive the graphs loaded with it.
  Counter gems;
  LevelRecord level{"one"};
};

class UsesAssets final : public ActionTask {
 public:
  void Bind(ParameterBinder& b) override {
    // Out marks the parameter as written by the task, so the loader refuses a constant such as 3,
    // which would leave nowhere to store the result.
    b.Out("count", count);
    b("level", level);
  }
  std::string Label() const override { return count.ToString() + " in " + level.ToString(); }
  GraphParameter<int> count;
  GraphParameter<LevelRecord*> level;
  // Keeps what level gave during the run, so the test can compare it with the resolver's record
  // afterwards.
  LevelRecord* seen = nullptr;

 protected:
  void OnExecute() override {
    // Reads before it writes, so the total shows that both directions reach the same variable or
    // asset.
    count.Set(count.Get() + 10);
    seen = level.Get();
    EndAction();
  }
};

struct FlowGraphLoaderTest : testing::Test {
  FlowGraphLoaderTest() {
    flowtest::RegisterTestTasks(registry);
    registry.Register<UsesAssets>("Orvn.UsesAssets");
    // Teaches the graph to treat a Counter as an int through a getter and a setter. Both casts
    // rely on FindAsset returning a Counter for this kind. The fixture is built anew for each
    // test, so the registration is repeated within one process.
    AssetKinds::RegisterVariable<int>(
        "TestIntVariable", [](const void* a) { return static_cast<const Counter*>(a)->value; },
        [](void* a, const int& v) { static_cast<Counter*>(a)->value = v; });
    // Makes "TestLevel" usable both as a variable type and as the kind expected by a LevelRecord*
    // parameter.
    RegisterAssetClass<LevelRecord>("TestLevel");
  }
  // Returns the loader's message, or "(loaded)" if the graph was accepted. No expected message
  // contains that text, so a broken graph that loads fails its case.
  std::string Error(const std::string& text) {
    try {
      FlowGraphLoader(registry, &assets).LoadText(text, "Main.json");
    } catch (const FlowGraphError& e) {
      return e.what();
    }
    return "(loaded)";
  }
  TaskRegistry registry;
  Assets assets;
};

// Wraps one task as the first enter action of a state "Menu", which is why the expected messages
// point at "state 'Menu' enter[0]".
std::string OneTask(const std::string& task) {
  return R"({"type": "fsm", "states": [{"name": "Menu", "enter": [)" + task + "]}]}";
}

}  // namespace

TEST_F(FlowGraphLoaderTest, BindsConstantsVariablesAndAssets) {
  assets.gems.value = 5;
  auto graph = FlowGraphLoader(registry, &assets).LoadText(R"({"type": "fsm",
    "variables": {"lvl": {"type": "TestLevel", "asset": "Level1"}, "n": {"type": "int", "value": 1}},
    "states": [{"name": "S", "enter": [
      {"task": "Orvn.UsesAssets", "params": {"count": {"asset": "Gems"}, "level": {"var": "lvl"}}},
      {"task": "Orvn.UsesAssets", "params": {"count": {"var": "n"}, "level": {"asset": "Level1"}}},
      {"task": "Orvn.UsesAssets", "params": {"count": {"var": "n"}}}]}]})",
                                                           "Main.json");
  auto& fsm = static_cast<StateMachine&>(*graph);
  // Start alone enters the first state and runs its three enter actions, which end at once, so no
  // tick is needed.
  fsm.Start();
  auto task = [&](int i) { return static_cast<UsesAssets*>(fsm.states()[0]->enter[i].get()); };
  EXPECT_EQ(assets.gems.value, 15);  // written through the asset
  // The second and third task share this variable: 1 + 10 + 10 = 21.
  EXPECT_EQ(fsm.blackboard().Get<int>("n"), 21);
  // The first task reaches the record through the variable lvl and the second names the asset
  // directly; both get the resolver's own object, not a copy.
  EXPECT_EQ(task(0)->seen, &assets.level);
  EXPECT_EQ(task(1)->seen, &assets.level);
  // A parameter left out of the JSON is allowed and reads as null.
  EXPECT_EQ(task(2)->seen, nullptr);
  // A label shows the binding and not the value: the bare name for an asset, $ before a variable,
  // NULL for nothing bound.
  EXPECT_EQ(task(0)->Label(), "Gems in $lvl");
  EXPECT_EQ(task(1)->Label(), "$n in Level1");
  EXPECT_EQ(task(2)->Label(), "$n in NULL");
}

TEST_F(FlowGraphLoaderTest, BrokenGraphsAreRefusedWithOneMessage) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {OneTask(R"({"task": "Orvn.Nope"})"),
       "flow graph Main.json, node state 'Menu' enter[0]: unknown task 'Orvn.Nope'"},
      {OneTask(R"({"task": "UsesAssets"})"), "unknown task 'UsesAssets' (did you mean 'Orvn.UsesAssets')"},
      {OneTask(R"({"task": "Test.Note", "params": {"colour": 1}})"),
       "node state 'Menu' enter[0] (Test.Note): unknown parameter 'colour' (it has frames, success, tag)"},
      {OneTask(R"({"task": "Test.Note", "params": {"frames": "two"}})"), "parameter 'frames' expects a int"},
      {OneTask(R"({"task": "Test.Note", "params": {"frames": {"var": "missing"}}})"),
       "parameter 'frames': unknown variable 'missing'"},
      {OneTask(R"({"task": "Orvn.UsesAssets", "params": {"count": {"asset": "Emeralds"}}})"),
       "(Orvn.UsesAssets): parameter 'count': unknown asset 'Emeralds' (expected a TestIntVariable)"},
      {OneTask(R"({"task": "Orvn.UsesAssets", "params": {"level": {"asset": "Gems"}}})"),
       "parameter 'level': unknown asset 'Gems' (expected a TestLevel)"},
      {OneTask(R"({"task": "Orvn.UsesAssets", "params": {"count": 3}})"),
       "parameter 'count' is written by the task: bind it to a variable or an asset"},
      {OneTask(R"({"task": "IsSet"})"), "task 'IsSet' is a condition, expected an action"},
      {R"({"type": "fsm", "states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
       "node state 'A' transitions[0]: transition to unknown state 'B'"},
      {R"({"type": "fsm", "start": "X", "states": [{"name": "A"}]})", "\"start\" names unknown state 'X'"},
      {R"({"type": "fsm", "states": [{"name": "A", "onEnter": []}]})", "node state 'A': unknown field \"onEnter\""},
      {R"({"type": "fsm", "states": [{"name": "A"}, {"name": "A"}]})", "node state 'A': declared twice"},
      {R"({"type": "fsm", "variables": {"v": {"type": "quux"}}, "states": [{"name": "A"}]})",
       "node variable 'v': unknown variable type \"quux\""},
      {R"({"type": "fsm", "variables": {"v": {"type": "int", "value": 1.5}}, "states": [{"name": "A"}]})",
       "node variable 'v': \"value\" must be a int"},
      {R"({"type": "fsm", "variables": {"v": {"type": "TestLevel", "asset": "Level9"}}, "states": [{"name": "A"}]})",
       "unknown asset 'Level9' of kind TestLevel"},
      {R"({"type": "bt", "root": {"node": "loop"}})", "node root/loop: unknown node \"loop\""},
      {R"({"type": "fsm", "anyState": [{"to": "A"}], "states": [{"name": "A"}]})",
       "an \"any state\" transition needs a condition"},
      {R"({"type": "fsm", "states": [)", "flow graph Main.json: malformed JSON"},
      {R"({"type": "graph"})", "unknown graph type \"graph\""},
  };
  // Matches part of the message, so only some cases spell out the full form of graph name, node
  // path, task and fault. On a mismatch the text is loaded again to print the message actually
  // given.
  for (auto& c : cases) EXPECT_NE(Error(c.text).find(c.message), std::string::npos) << Error(c.text);
}

TEST_F(FlowGraphLoaderTest, NestedGraphFilesAreFoundNextToTheirParent) {
  // The process id keeps test processes running at the same time out of each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("flowgraph_loader_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The stream is a temporary that closes at the end of the statement, so the file is fully
  // written before it is loaded. The subgraph is named without a folder, so it can be found only
  // by looking beside Main.json.
  std::ofstream(dir / "Main.json") << R"({"type": "fsm", "states": [{"name": "Level", "subgraph": "Level.json"}]})";
  std::ofstream(dir / "Level.json") << R"({"type": "fsm", "states": [{"name": "Play", "enter": [{"task": "Orvn.Missing"}]}]})";
  try {
    FlowGraphLoader(registry).LoadFile(dir / "Main.json");
    // Reached only if the load did not throw; without it an accepted graph would pass unnoticed.
    ADD_FAILURE() << "loaded a graph with an unknown task";
  } catch (const FlowGraphError& e) {
    // The message names the nested file, where the fault is.
    EXPECT_EQ(e.graph(), (dir / "Level.json").string());
    EXPECT_EQ(e.node(), "state 'Play' enter[0]");
    EXPECT_NE(std::string(e.what()).find("unknown task 'Orvn.Missing'"), std::string::npos);
  }
  try {
    // An unreadable file is reported by the same exception type as a faulty graph, so a caller
    // needs just one handler.
    FlowGraphLoader(registry).LoadFile(dir / "Absent.json");
    ADD_FAILURE();
  } catch (const FlowGraphError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot read the file"), std::string::npos);
  }
  std::filesystem::remove_all(dir);
}
