#include <gtest/gtest.h>

#include "engine/flow/FlowGraphLoader.h"
#include "engine/flow/StateMachine.h"
#include "tests/engine/flow/FlowTestTasks.h"

using namespace engine::flow;

namespace {

// A condition that counts how often it was asked and how often the graph acted on it.
class Counted final : public ConditionTask {
 public:
  static inline int asked = 0, passed = 0;
  void Bind(ParameterBinder& b) override { b("value", value); }
  GraphParameter<bool> value;

 protected:
  bool OnCheck() override {
    ++asked;
    return value.Get();
  }
  void OnPassed() override { ++passed; }
};

struct ConditionPassed : testing::Test {
  TaskRegistry registry;
  ConditionPassed() {
    flowtest::RegisterTestTasks(registry);
    registry.Register<Counted>("Counted");
    Counted::asked = Counted::passed = 0;
  }
  // Ticks a graph from A with one transition to B guarded by `conditions`; true when it went.
  bool Went(const std::string& conditions, const std::string& variables) {
    auto g = FlowGraphLoader(registry).LoadText(R"({"type": "fsm", "variables": )" + variables +
                                                    R"(, "start": "A", "states": [
      {"name": "A", "transitions": [{"to": "B", )" + conditions + R"(}]}, {"name": "B"}]})", "passed.json");
    g->Start();
    for (int i = 0; i < 3; ++i) g->Tick();
    return static_cast<StateMachine&>(*g).CurrentStateName() == "B";
  }
};

}  // namespace

// Only a taken transition tells its conditions they passed: not a true condition beside a
// false one, not an inverted one, and in an "any" list only the one that decided.
TEST_F(ConditionPassed, OnlyATakenTransitionTellsTheConditionsThatTookIt) {
  const std::string vars = R"({"yes": {"type": "bool", "value": true}, "no": {"type": "bool", "value": false}})";
  const std::string counted = R"({"task": "Counted", "params": {"value": {"var": "yes"}}})";
  const struct {
    const char* name;
    std::string conditions;
    bool went;
    int passed;
  } cases[] = {
      {"alone", R"("condition": )" + counted, true, 1},
      {"beside a false one", R"("conditions": [)" + counted + R"(, {"task": "IsSet", "params": {"value": {"var": "no"}}}])", false, 0},
      {"inverted", R"("condition": {"task": "Counted", "invert": true, "params": {"value": {"var": "no"}}})", true, 0},
      {"second of an any list", R"("any": true, "conditions": [{"task": "IsSet", "params": {"value": {"var": "yes"}}}, )" + counted + "]", true, 0},
  };
  for (const auto& c : cases) {
    Counted::asked = Counted::passed = 0;
    EXPECT_EQ(Went(c.conditions, vars), c.went) << c.name;
    EXPECT_EQ(Counted::passed, c.passed) << c.name;
  }
}
