#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "game/core/BoolObserver.h"
#include "game/core/CheckBool.h"
#include "game/core/CheckInt.h"
#include "game/core/FloatObserver.h"
#include "game/core/GameEventListener.h"
#include "game/core/NormalizeValue.h"
#include "game/core/NormalizedFloatValue.h"
#include "game/core/SharedVariables.h"
#include "game/core/SingletonDataAsset.h"
#include "game/core/ValueEvents.h"
#include "game/core/VariableObserver.h"
#include "game/core/VariableWrapper.h"
#include "tests/game/core/SharedStateWorld.h"

using namespace Orvn;

namespace {

struct SharedStateComponents : testing::Test {
  engine::Scene scene;
  // Adds a component configured by `setup` before it is enabled.
  template <typename C>
  C& Add(const std::function<void(C&)>& setup) {
    C* made = nullptr;
    scene.Build("object", [&](engine::GameObject& o) {
      made = &o.AddComponent<C>();
      setup(*made);
    });
    return *made;
  }
};

}  // namespace

TEST_F(SharedStateComponents, CheckBoolAnyTrueCombinesAllVariables) {
  BoolVariable first, second;
  BoolVariable out;
  std::vector<bool> results;
  Add<CheckBool>([&](CheckBool& c) {
    c.variables = {&first, &second};
    c.checkType = CheckType::AnyTrue;
    c.outResult = BaseReference<bool>(out);
    c.onTrue.Add([&] { results.push_back(true); });
    c.onFalse.Add([&] { results.push_back(false); });
  });
  second.Value(true);  // the second changed, first is still false
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_TRUE(out.Value());
  first.Value(true);
  EXPECT_TRUE(results.back());
}

TEST_F(SharedStateComponents, CheckIntComparesAWithB) {
  const std::tuple<IntComparison, int, int, bool> cases[] = {
      {IntComparison::EqualTo, 2, 2, true},        {IntComparison::GreaterThan, 2, 2, false},
      {IntComparison::LessThan, 1, 2, true},       {IntComparison::GreaterOrEqual, 2, 2, true},
      {IntComparison::LessOrEqual, 3, 2, false},
  };
  for (auto [comparison, a, b, expected] : cases) EXPECT_EQ(CheckInt::Compare(a, b, comparison), expected);

  IntVariable a;
  BoolVariable out;
  int passes = 0;
  auto& check = Add<CheckInt>([&](CheckInt& c) {
    c.valueA = BaseReference<int>(a);
    c.valueB = BaseReference<int>(3);
    c.checkType = IntComparison::GreaterOrEqual;
    c.outResult = &out;
    c.checkPass.Add([&] { ++passes; });
  });
  EXPECT_FALSE(out.Value());
  a.Value(3);
  a.Value(3);  // every write checks, also an unchanged one
  EXPECT_EQ(passes, 2);
  check.SetEnabled(false);
  a.Value(5);
  EXPECT_EQ(passes, 2);
}

TEST_F(SharedStateComponents, NormalizersWithZeroDivisor) {
  FloatVariable a, b;
  a._value = 3;
  std::vector<float> sent;
  Add<NormalizeValue>([&](NormalizeValue& n) {
    n.valueA = BaseReference<float>(a);
    n.valueB = BaseReference<float>(b);
    n.outValue.Add([&](const float& v) { sent.push_back(v); });
  });
  b.Value(2);
  EXPECT_EQ(sent, (std::vector<float>{0.0f, 1.5f}));

  NormalizedFloatValue ratio;
  ratio.valueA = BaseReference<float>(a);
  ratio.valueB = BaseReference<float>(0.0f);
  ratio.OnEnable();
  EXPECT_TRUE(std::isinf(ratio.Value()));
  a.Value(0);
  EXPECT_TRUE(std::isnan(ratio.Value()));
  ratio.OnDisable();
}

TEST_F(SharedStateComponents, ValueEventsEnterAndExitOnce) {
  std::vector<std::string> events;
  auto& v = Add<ValueEvents>([&](ValueEvents& e) {
    e.valueEvent.Min = 0;
    e.valueEvent.Max = 10;
    e.valueEvent.OnValueEnter.Add([&] { events.push_back("enter"); });
    e.valueEvent.OnValueExit.Add([&] { events.push_back("exit"); });
    e.value = -1;
  });
  v.Value(5);
  v.Value(6);
  v.Value(10);
  v.Value(11);
  v.Value(12);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(SharedStateComponents, ObserversFollowTheirVariables) {
  BoolVariable flag;
  std::vector<std::string> calls;
  Add<BoolObserver>([&](BoolObserver& o) {
    o.value = &flag;
    o.onBoolTrue.Add([&] { calls.push_back("true"); });
    o.onBoolFalse.Add([&] { calls.push_back("false"); });
  });
  flag.Value(false);  // no change: nothing
  flag.Value(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"false", "true"}));

  FloatVariable speed;
  std::vector<float> heard;
  auto& keeps = Add<FloatObserver>([&](FloatObserver& o) {
    o.value = BaseReference<float>(speed);
    o.updateEvenIfDisabled = true;
    o.onValueChanged.Add([&](const float& v) { heard.push_back(v); });
  });
  keeps.SetEnabled(false);
  speed.Value(4);
  EXPECT_EQ(heard, (std::vector<float>{0, 4})) << "still hears while disabled";
  scene.DestroyImmediate(keeps.gameObject());
  speed.Value(5);  // the destroyed observer let go
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SharedStateComponents, VariableObserverWritesTheNamedMember) {
  IntVariable gems;
  gems._value = 2;
  IntVariable slot;
  auto& wrapper = Add<IntVariableWrapper>([&](IntVariableWrapper& w) { w.variables = {BaseReference<int>(slot)}; });
  Add<VariableObserver>([&](VariableObserver& o) {
    o.source = &gems;
    o.observer = {&wrapper, "IntVariableWrapper Value_0"};
  });
  EXPECT_EQ(slot.Value(), 2);
  gems.Value(7);
  EXPECT_EQ(wrapper.Value_0(), 7);

  engine::LogCapture log;
  Add<VariableObserver>([&](VariableObserver& o) {
    o.source = &gems;
    o.observer = {&wrapper, "IntVariableWrapper Value_9"};
  });
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[VariableObserver] - No member named Value_9 to bind"));
}

TEST_F(SharedStateComponents, GameEventListenerHearsWhileEnabled) {
  GameEventBase died;
  int responses = 0;
  auto& listener = Add<GameEventListener>([&](GameEventListener& l) {
    l._event = &died;
    l._response.Add([&] { ++responses; });
  });
  died.Raise();
  listener.SetEnabled(false);
  died.Raise();
  listener.SetEnabled(true);
  listener.SetEnabled(true);
  died.Raise();
  EXPECT_EQ(responses, 2);
  EXPECT_EQ(died.ListenerCount(), 1u);
}

namespace {
class TuningSettings : public SingletonDataAsset<TuningSettings> {
 public:
  float speed = 0;
  void Read(engine::FieldReader& r) override { r.Required("speed", speed); }
};
}  // namespace

TEST(SingletonDataAsset, FindsTheInstanceUnderSettings) {
  engine::LogCapture log;
  EXPECT_EQ(TuningSettings::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Could not find instance of TuningSettings"));
  {
    Orvn::testing_support::SharedStateWorld world;
    world.Write("Settings/tuning.assets.json", R"({"assets": [{"name": "Tuning", "kind": "TuningSettings", "speed": 4}]})");
    world.registry = std::make_unique<engine::AssetRegistry>();
    world.registry->RegisterKind<TuningSettings>("TuningSettings");
    world.registry->Load(world.content.Path());
    engine::AssetRegistry::SetCurrent(world.registry.get());
    ASSERT_NE(TuningSettings::Instance(), nullptr);
    EXPECT_EQ(TuningSettings::Instance()->speed, 4);
  }
  EXPECT_EQ(TuningSettings::Instance(), nullptr) << "a registry that is gone leaves no dangling instance";
}
