// Ticking a 10-state machine whose states each check three conditions on graph
// variables: the cost of a flow graph per frame, holding and switching states.
#include <benchmark/benchmark.h>

#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/ParameterBinder.h"
#include "engine/flow/StateMachine.h"

using namespace engine::flow;

namespace {

// Times FlowGraph::Tick on a ring of ten states, once with the input left alone and once with it
// changing before each tick. TenStates registers the two tasks, describes the graph as JSON, then
// loads and starts it. The conditions read the blackboard variable "step", so a benchmark steers
// the machine by writing it, while Count adds to "frames" on update.
class IntEquals final : public ConditionTask {
 public:
  void Bind(ParameterBinder& b) override {
    b("a", a);
    b("b", b_);
  }
  GraphParameter<int> a, b_;

 protected:
  bool OnCheck() override { return a.Get() == b_.Get(); }
};

class Count final : public ActionTask {
 public:
  void Bind(ParameterBinder& b) override { b.Out("value", value); }
  GraphParameter<int> value;

 protected:
  void OnUpdate() override { value.Set(value.Get() + 1); }
};

// State i goes to i+1 when "step" equals i+1, and has two conditions that never pass before it.
std::unique_ptr<FlowGraph> TenStates(TaskRegistry& registry) {
  // The JSON below names the tasks by these strings, so both are registered before the graph is
  // loaded.
  registry.Register<IntEquals>("Bench.IntEquals");
  registry.Register<Count>("Bench.Count");
  nlohmann::json states = nlohmann::json::array();
  for (int i = 0; i < 10; ++i) {
    // The left side is bound to the variable "step", the right side to the literal b.
    auto cond = [](int b) {
      return nlohmann::json{{"task", "Bench.IntEquals"}, {"params", {{"a", {{"var", "step"}}}, {"b", b}}}};
    };
    // The modulo closes the ring: S9 leads to S0 when "step" is 0, so targets stay within 0 to 9
    // and -1 and -2 match none of them.
    states.push_back({{"name", fmt::format("S{}", i)},
                      {"update", {{{"task", "Bench.Count"}, {"params", {{"value", {{"var", "frames"}}}}}}}},
                      {"transitions",
                       {{{"to", "S0"}, {"condition", cond(-1)}},
                        {{"to", "S0"}, {"condition", cond(-2)}},
                        {{"to", fmt::format("S{}", (i + 1) % 10)}, {"condition", cond((i + 1) % 10)}}}}});
  }
  nlohmann::json graph = {{"type", "fsm"},
                          {"variables", {{"step", {{"type", "int"}}}, {"frames", {{"type", "int"}}}}},
                          {"states", states}};
  auto g = FlowGraphLoader(registry).LoadJson(graph, "bench");
  g->Start();
  return g;
}

void BM_TenStateMachineTickHolding(benchmark::State& state) {
  TaskRegistry registry;
  auto g = TenStates(registry);
  for (auto _ : state) g->Tick();
  benchmark::DoNotOptimize(g->blackboard().Get<int>("frames"));
}
BENCHMARK(BM_TenStateMachineTickHolding);

void BM_TenStateMachineTickSwitchingEveryFrame(benchmark::State& state) {
  TaskRegistry registry;
  auto g = TenStates(registry);
  // Looked up once, so the timed loop pays for the tick and not for finding the variable by name.
  auto* step = g->blackboard().Find<int>("step");
  for (auto _ : state) {
    // Written before the tick so that its conditions see the new value: 0 becomes 1, which S0's
    // third transition waits for, and 9 wraps to 0, which S9's waits for.
    step->value = (step->value + 1) % 10;
    g->Tick();
  }
}
BENCHMARK(BM_TenStateMachineTickSwitchingEveryFrame);

}  // namespace
