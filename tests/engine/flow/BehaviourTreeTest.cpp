/*
 * Runs behaviour trees loaded from JSON text and checks their result, the number of ticks they
 * take and which tasks ran. Load builds and starts a tree, then RunToEnd or the test itself ticks
 * it. The Test.Note tasks write each start, update and stop to a journal shared by the whole
 * process, and the tests count its lines. Tasks must be registered before the text that names them
 * is loaded.
 */
#include <gtest/gtest.h>

#include "engine/flow/BehaviourTree.h"
#include "engine/flow/FlowGraphLoader.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/flow/FlowTestTasks.h"

using namespace engine;
using namespace engine::flow;
using flowtest::Journal;

namespace {

struct BehaviourTreeTest : testing::Test {
  BehaviourTreeTest() {
    flowtest::RegisterTestTasks(registry);
    // The journal is a static that outlives each fixture, so lines from an earlier test would
    // otherwise be counted here.
    Journal().clear();
  }
  BehaviourTree& Load(const std::string& text) {
    // Assigning graph destroys the tree of an earlier Load, so a reference returned before must
    // not be used after this call.
    graph = FlowGraphLoader(registry).LoadText(text, "tree.json");
    auto* bt = dynamic_cast<BehaviourTree*>(graph.get());
    EXPECT_NE(bt, nullptr);
    bt->Start();
    return *bt;
  }
  // Ticks frames of 0.1 s until the tree stops running (at most `limit`); returns how many.
  int RunToEnd(BehaviourTree& bt, int limit = 100) {
    int n = 0;
    // The limit keeps a tree that never ends from hanging the test; a return value equal to limit
    // may mean that it is still running.
    while (bt.IsRunning() && n < limit) {
      // The tree has no owner in a scene, so Step only moves the clock on and the tree has to be
      // ticked by hand.
      runtime.Step(0.1f);
      bt.Tick();
      ++n;
    }
    return n;
  }
  TaskRegistry registry;
  Runtime runtime;
  // Declared last and so destroyed first, while the registry and the runtime still exist.
  std::unique_ptr<FlowGraph> graph;
};

// Builds the JSON of one Test.Note leaf. The tag is pasted in unescaped, so it must not hold
// quotes or backslashes. With frames 0 the task ends on start, with 1 on its first update, which
// falls in the same tick, and with -1 it never ends.
std::string Note(const std::string& tag, int frames = 0, bool success = true) {
  return R"({"task": "Test.Note", "params": {"tag": ")" + tag + R"(", "frames": )" + std::to_string(frames) +
         R"(, "success": )" + (success ? "true" : "false") + "}}";
}

}  // namespace

// A tree that waits, then runs two steps in order, and repeats three times.
TEST_F(BehaviourTreeTest, Walkthrough) {
  BehaviourTree& bt = Load(R"({"type": "bt", "root":
    {"node": "repeat", "times": 3, "child":
      {"node": "sequence", "children": [
        {"node": "wait", "seconds": 0.2}, )" + Note("a", 1) + ", " + Note("b") + "]}}}");
  int frames = RunToEnd(bt);
  EXPECT_TRUE(bt.IsFinished());
  EXPECT_TRUE(bt.Succeeded());
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "b.Stop"), 3);
  // A new round waits for the next tick, hence 3 x 3 = 9. Were it to start in the tick that ended
  // the last one, the total would be 3 + 2 + 2 = 7.
  EXPECT_EQ(frames, 9);  // each round: wait 0.2 s (3 ticks: 0, 0.1, 0.2), then a and b end at once
}

TEST_F(BehaviourTreeTest, SequenceStopsAtFailureAndSelectorAtSuccess) {
  struct Case {
    const char* node;
    bool firstSucceeds;
    bool result;
    int runs;  // how many children ran
  };
  // Only the first child's result varies; the second always succeeds. A sequence whose first child
  // fails never starts the second (1 run, failure), while a selector then tries it (2 runs,
  // success).
  for (Case c : {Case{"sequence", false, false, 1}, Case{"sequence", true, true, 2},
                 Case{"selector", true, true, 1}, Case{"selector", false, true, 2}}) {
    Journal().clear();
    BehaviourTree& bt = Load(std::string(R"({"type": "bt", "root": {"node": ")") + c.node + R"(", "children": [)" +
                             Note("x", 0, c.firstSucceeds) + ", " + Note("y") + "]}}");
    RunToEnd(bt);
    EXPECT_EQ(bt.Succeeded(), c.result) << c.node << c.firstSucceeds;
    EXPECT_EQ(std::count_if(Journal().begin(), Journal().end(),
                            [](auto& l) { return l.ends_with(".Execute"); }),
              c.runs)
        << c.node << c.firstSucceeds;
  }
}

TEST_F(BehaviourTreeTest, ParallelPoliciesAndInterruptsTheRest) {
  struct Case {
    const char* policy;
    bool result;
    int frames;
  };
  // Children: fails on the 3rd frame, succeeds on the 2nd, never ends.
  for (Case c : {Case{"firstFailure", false, 3}, Case{"firstSuccess", true, 2}, Case{"firstResult", true, 2}}) {
    Journal().clear();
    BehaviourTree& bt = Load(std::string(R"({"type": "bt", "root": {"node": "parallel", "policy": ")") + c.policy +
                             R"(", "children": [)" + Note("f", 3, false) + ", " + Note("s", 2) + ", " +
                             Note("n", -1) + "]}}");
    // Under firstFailure the success on frame 2 does not end the node, so it runs on to the
    // failure on frame 3. The other two policies stop at that success.
    EXPECT_EQ(RunToEnd(bt), c.frames) << c.policy;
    EXPECT_EQ(bt.Succeeded(), c.result) << c.policy;
    // Child n cannot end by itself, so this line appears only if the parallel node stops the
    // children still running when it has its result.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "n.Interrupted"), Journal().end()) << c.policy;
  }
}

TEST_F(BehaviourTreeTest, InverterAndConditionLeaf) {
  BehaviourTree& bt = Load(R"({"type": "bt", "variables": {"flag": {"type": "bool", "value": false}},
    "root": {"node": "inverter", "child": {"task": "IsSet", "params": {"value": {"var": "flag"}}}}})");
  // The flag is false, so the condition fails as a leaf and the inverter turns that into success.
  RunToEnd(bt);
  EXPECT_TRUE(bt.Succeeded());
}

TEST_F(BehaviourTreeTest, RepeatUntilFailureAndRepeatingTree) {
  BehaviourTree& bt = Load(R"({"type": "bt", "root": {"node": "repeat", "until": "failure", "child":
    {"task": "IsSet", "params": {"value": {"var": "go"}}}}, "variables": {"go": {"type": "bool", "value": true}}})");
  // Each tick makes one round: the check succeeds, and the repeat stays running instead of looping
  // within the tick.
  for (int i = 0; i < 5; ++i) bt.Tick();
  EXPECT_TRUE(bt.IsRunning());
  bt.blackboard().Set("go", false);
  bt.Tick();
  EXPECT_TRUE(bt.IsFinished());
  // The failure that ends the repeat is also its result, so "until failure" finishes as failed.
  EXPECT_FALSE(bt.Succeeded());

  BehaviourTree& looping = Load(R"({"type": "bt", "repeat": true, "root": )" + Note("r") + "}");
  std::vector<std::string> states;
  // Added after Load has started the tree, so the first start is not recorded and the list begins
  // with "Success". Each later tick reports "Running" and then "Success".
  looping.AddStateListener([&](const FlowGraph&, const std::string&, const std::string& to) { states.push_back(to); });
  for (int i = 0; i < 3; ++i) looping.Tick();
  EXPECT_TRUE(looping.IsRunning());
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.Execute"), 3);
  EXPECT_EQ(states, (std::vector<std::string>{"Success", "Running", "Success", "Running", "Success"}));
}

namespace {
// Ends only when told from outside, as an action answered by a callback does.
class Answered final : public engine::flow::ActionTask {
 public:
  // Gives the test a way to reach the task, which the loader creates deep inside the graph. It is
  // set on execute and is valid only as long as that graph lives.
  static Answered*& Last() {
    static Answered* last = nullptr;
    return last;
  }
  int executions = 0;
  // EndAction is not public, so this opens it to the test, which plays the part of the callback.
  void Answer(bool success) { EndAction(success); }
  std::string Label() const override { return "Answered"; }

 protected:
  void OnExecute() override {
    ++executions;
    Last() = this;
  }
};
}  // namespace

// An action that ends between ticks is not started over: its end is the node's result.
TEST_F(BehaviourTreeTest, ActionEndedBetweenTicksIsNotRestarted) {
  registry.Register<Answered>("Test.Answered");
  BehaviourTree& bt = Load(R"({"type": "bt", "root":
    {"node": "selector", "children": [{"task": "Test.Answered"}, )" + Note("fallback") + "]}}");
  bt.Tick();
  ASSERT_NE(Answered::Last(), nullptr);
  Answered::Last()->Answer(false);
  // Picks up the failure given between the ticks, moves the selector on to the fallback, and
  // finishes, since the fallback ends at once. A restarted action would show 2 executions and keep
  // the tree running.
  bt.Tick();
  EXPECT_EQ(Answered::Last()->executions, 1);
  EXPECT_TRUE(bt.IsFinished());
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "fallback.Execute"), 1);
}
