/*
 * Exercises the shared variables: clamping, read-only refusal, change detection, saving and
 * loading through a preference store, and then the references, event channels and collections used
 * beside them. The plain tests build a variable directly and observe it through Probe or
 * LogCapture. The persistence tests load JSON asset text into a SharedStateWorld, which holds both
 * the registry and the store, and then look variables up by name. A log capture has to exist
 * before the step whose messages it counts.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/BaseReference.h"
#include "game/core/Collection.h"
#include "game/core/SharedVariables.h"
#include "game/core/TypedGameEvent.h"
#include "tests/game/core/SharedStateWorld.h"

using namespace Orvn;
using engine::LogCapture;
using engine::LogLevel;
using Orvn::testing_support::SharedStateWorld;

namespace {

// Counts channel raises and change events of one variable.
template <typename V>
struct Probe {
  int raises = 0;
  std::vector<typename V::ValueType> changes;
  // Both callbacks capture this, so a probe must not be copied or moved, and the variable must not
  // be written once the probe is gone.
  explicit Probe(V& v) {
    v.AddListener(Callback<>([this] { ++raises; }));
    v.AddListener(Callback<typename V::ValueType>([this](const auto& x) { changes.push_back(x); }));
  }
};

}  // namespace

// The first write of 3 differs from the initial value, so it raises the channel and sends a change
// event. The second leaves the value at 3 and only raises the channel, which gives two raises but
// one change.
TEST(BaseVariable, ChannelHearsEveryWriteChangeEventOnlyChanges) {
  IntVariable v;
  Probe probe(v);
  v.Value(3);
  v.Value(3);
  EXPECT_EQ(probe.raises, 2);
  EXPECT_EQ(probe.changes, std::vector<int>{3});
}

TEST(BaseVariable, ClampsIntoInclusiveBounds) {
  const std::pair<int, int> cases[] = {{15, 10}, {-3, 0}, {0, 0}, {10, 10}, {7, 7}};
  for (auto [written, stored] : cases) {
    IntVariable v;
    v._isClamped = true;
    v._minClampedValue = 0;
    v._maxClampedValue = 10;
    // The start value goes in through the field, past the clamping setter. None of the expected
    // results is 5, so a write that had no effect would fail in each case.
    v._value = 5;
    v.Value(written);
    EXPECT_EQ(v.Value(), stored) << "writing " << written;
  }
}

// A refused write keeps the old value and sends no change event, yet plain listeners are still
// called. Code listening on the channel therefore cannot take a raise as proof that the value
// changed.
TEST(BaseVariable, ReadOnlyRefusesWarnsAndStillRaises) {
  BoolVariable v;
  // The warning quotes the variable's name, so it has to be set before the write.
  v.SetName("Paused");
  v._readOnly = true;
  Probe probe(v);
  LogCapture log;
  v.Value(true);
  EXPECT_FALSE(v.Value());
  EXPECT_TRUE(probe.changes.empty());
  EXPECT_EQ(probe.raises, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tried to set value on Paused, but value is readonly!"));

  v._raiseWarning = false;
  // Drops the warning from the first write, so that the count below covers only the write made
  // with warnings switched off.
  log.Clear();
  v.Value(true);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

// An untyped write is accepted when the std::any holds the variable's own type, here a float. A
// string is refused with one warning and the earlier 2.5 stays in place.
TEST(BaseVariable, UntypedWriteUnboxesOrRefuses) {
  FloatVariable v;
  Probe probe(v);
  v.BaseValue(std::any(2.5f));
  EXPECT_EQ(std::any_cast<float>(v.BaseValue()), 2.5f);
  LogCapture log;
  v.BaseValue(std::any(std::string("fast")));
  EXPECT_EQ(v.Value(), 2.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// NaN does not equal itself under the ordinary == operator, so a plain comparison would report a
// change on every repeated write. The variable has to treat NaN after NaN as equal: one change
// event for the first write, but two channel raises.
TEST(BaseVariable, NotANumberCountsAsUnchanged) {
  FloatVariable v;
  Probe probe(v);
  v.Value(std::nanf(""));
  v.Value(std::nanf(""));
  EXPECT_EQ(probe.changes.size(), 1u);
  EXPECT_EQ(probe.raises, 2);
}

TEST(BaseVariable, KindWithoutChangeEventRefusesChangeListeners) {
  Variable<int, NoPersistence<int>, Clamping::No, ChangeEvent::No> v;
  LogCapture log;
  // This kind has no change event to attach to, so the listener is turned away with a warning. The
  // callback fails the test if it is ever run.
  v.AddListener(Callback<int>([](const int&) { ADD_FAILURE(); }));
  v.Value(4);
  // Counted after the write as well, so the single warning belongs to the refused listener and the
  // write of 4 adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// --- persistence, against a real preference store across a restart ---

struct BaseVariablePersistence : testing::Test {
  // gtest builds a new fixture object for each test, so each one starts with its own world.
  SharedStateWorld world;
};

TEST_F(BaseVariablePersistence, EachKindRoundTripsAcrossARestart) {
  // isPref together with prefKey ties a variable to one entry of the store, and defaultValue fills
  // in while that entry is absent. LastGift gives no default.
  world.Load(R"(
    {"name": "Gems", "kind": "IntVariable", "isPref": true, "prefKey": "gems", "defaultValue": 5},
    {"name": "Volume", "kind": "FloatVariable", "isPref": true, "prefKey": "volume", "defaultValue": 0.5},
    {"name": "Sound", "kind": "BoolVariable", "isPref": true, "prefKey": "sound", "defaultValue": true},
    {"name": "Skin", "kind": "StringVariable", "isPref": true, "prefKey": "skin", "defaultValue": "red"},
    {"name": "LastGift", "kind": "UDateTimeVariable", "isPref": true, "prefKey": "lastGift"})");
  auto& reg = *world.registry;
  EXPECT_EQ(reg.Get<IntVariable>("Gems").Value(), 5);
  EXPECT_TRUE(reg.Get<BoolVariable>("Sound").Value());
  EXPECT_EQ(world.store->Count(), 0u) << "defaults are not written";

  reg.Get<IntVariable>("Gems").Value(42);
  reg.Get<FloatVariable>("Volume").Value(0.25f);
  reg.Get<BoolVariable>("Sound").Value(false);
  reg.Get<StringVariable>("Skin").Value("blue");
  reg.Get<UDateTimeVariable>("LastGift").Value(UDateTime(DateTime(2021, 12, 24, 18, 5, 9)));
  // A bool is stored as the integer 0 or 1. The fallback of -1 tells a stored 0 from a missing
  // key.
  EXPECT_EQ(world.store->GetInt("sound", -1), 0);
  // The date is stored as text with the month first.
  EXPECT_EQ(world.store->GetString("lastGift"), "12/24/2021 18:05:09");
  world.store->Flush();  // the date kind does not flush by itself

  world.Restart();
  // Taken anew from the world, because the earlier reference may belong to the registry from
  // before the restart.
  auto& again = *world.registry;
  EXPECT_EQ(again.Get<IntVariable>("Gems").Value(), 42);
  EXPECT_EQ(again.Get<FloatVariable>("Volume").Value(), 0.25f);
  EXPECT_FALSE(again.Get<BoolVariable>("Sound").Value());
  EXPECT_EQ(again.Get<StringVariable>("Skin").Value(), "blue");
  EXPECT_EQ(again.Get<UDateTimeVariable>("LastGift").Value().dateTime, DateTime(2021, 12, 24, 18, 5, 9));
}

TEST_F(BaseVariablePersistence, WritesOnlyRealChangesAndLoadsWithoutEvents) {
  // The asset's default is true, so reading false below shows that the stored entry wins over the
  // default.
  world.store->SetInt("sound", 2);  // anything but 1 is false
  world.Load(R"({"name": "Sound", "kind": "BoolVariable", "isPref": true, "prefKey": "sound", "defaultValue": true},
                {"name": "Level", "kind": "IntVariable", "isPref": true, "prefKey": "level", "defaultValue": 1,
                 "isClamped": true, "minClampedValue": 1, "maxClampedValue": 99})");
  auto& sound = world.registry->Get<BoolVariable>("Sound");
  EXPECT_FALSE(sound.Value());
  // The variable already holds false, so this write must not touch the store. Had it been saved,
  // the entry would now be 0 instead of the original 2.
  sound.Value(false);
  EXPECT_EQ(world.store->GetInt("sound"), 2) << "an unchanged write stores nothing";
  sound.Value(true);
  EXPECT_EQ(world.store->GetInt("sound"), 1);

  auto& level = world.registry->Get<IntVariable>("Level");
  EXPECT_FALSE(world.store->HasKey("level"));
  // Clamping comes before saving: 500 becomes 99 and 99 is stored, so the next load finds a value
  // inside the bounds.
  level.Value(500);
  EXPECT_EQ(world.store->GetInt("level"), 99) << "the clamped value is what is saved";
}

// A stored value outside what its variable can hold is a damaged save: the default is used,
// one line says which value and why, and the file is kept as it was.
TEST_F(BaseVariablePersistence, StoredValuesOutsideTheirDomainFallBackToTheDefault) {
  // The float rows cover NaN, infinity and a finite number below the minimum; the integer rows
  // miss 1 to 1000000 on either side. The why text must appear word for word in the logged line.
  const struct {
    const char* entry;  // the stored entry of "v"
    const char* kind;
    const char* why;
  } cases[] = {
      {R"({"float": "0x7fc00000"})", "FloatVariable", "nan is not a finite number"},
      {R"({"float": "0x7f800000"})", "FloatVariable", "inf is not a finite number"},
      {R"({"float": -1e30})", "FloatVariable", "-1e+30 is outside 0 to 1000000000"},
      {R"({"int": -5})", "IntVariable", "-5 is outside 1 to 1000000"},
      {R"({"int": 2147483647})", "IntVariable", "2147483647 is outside 1 to 1000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // Each case gets its own world, so a damaged entry cannot carry over into the next one.
    SharedStateWorld local;
    const std::string text = std::string(R"({"version": 1, "entries": {"v": )") + c.entry + "}}";
    // The file is written by hand, since a clamped variable would not save such a value itself.
    // The restart that follows makes the store read this text.
    engine::testing_support::TempFolder::WriteText(local.store->FilePath(), text);
    local.Restart();
    LogCapture log;
    // The bounds depend on the kind: 1 to 1000000 for an IntVariable and 0 to 1e9 for a
    // FloatVariable. The default of 1 lies inside both ranges, so one expected value serves all
    // the cases.
    local.Load(std::string(R"({"name": "V", "kind": ")") + c.kind + R"(", "isPref": true, "prefKey": "v",
                   "defaultValue": 1, "isClamped": true, "minClampedValue": )" +
               (std::string(c.kind) == "IntVariable" ? "1" : "0") + R"(, "maxClampedValue": )" +
               (std::string(c.kind) == "IntVariable" ? "1000000" : "1e9") + "}");
    // The kind differs from case to case, so the variable is reached through its untyped base.
    auto* variable = dynamic_cast<AnyBaseVariable*>(local.registry->FindAsset("V"));
    ASSERT_NE(variable, nullptr);
    // std::any_cast needs the exact type held, int or float, and throws for any other. Both
    // results then widen to double for a single comparison.
    const double value = c.kind == std::string("IntVariable") ? std::any_cast<int>(variable->BaseValue())
                                                               : std::any_cast<float>(variable->BaseValue());
    EXPECT_EQ(value, 1.0);
    // An assertion rather than an expectation, because the next line reads the first log entry and
    // needs one to exist. That entry must also be the error itself, so nothing else may be logged
    // before it.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& line = log.Entries().front().text;
    EXPECT_NE(line.find("the stored value of V (\"v\") cannot be used: " + std::string(c.why)), std::string::npos) << line;
    EXPECT_NE(line.find("the file is kept as prefs.json.corrupt-"), std::string::npos) << line;
    EXPECT_EQ(engine::testing_support::TempFolder::ReadText(local.store->FilePath()), text) << "the file is left as it was";
  }
}

TEST_F(BaseVariablePersistence, ItemTableFieldsWithUseGDE) {
  MemoryItemDataFields tables;
  // The current tables are a process-wide pointer to this local object. It is cleared at the end
  // of the test so that it does not outlive the object.
  ItemDataFields::SetCurrent(&tables);
  tables.SetInt("Player", "coins", 7);
  // With useGDE set, prefKey and prefVarKey together address one value in the item tables, here
  // Player and coins, and the preference store is left out of it.
  world.Load(R"({"name": "Coins", "kind": "IntVariable", "isPref": true, "useGDE": true,
                 "prefKey": "Player", "prefVarKey": "coins"})");
  auto& coins = world.registry->Get<IntVariable>("Coins");
  EXPECT_EQ(coins.Value(), 7);
  EXPECT_EQ(tables.initCount, 1) << "the tables are initialised before the first load";
  coins.Value(9);
  EXPECT_EQ(tables.GetInt("Player", "coins", 0), 9);
  // The write of 9 went to the tables alone; no entry named after prefKey appears in the store.
  EXPECT_FALSE(world.store->HasKey("Player"));
  ItemDataFields::SetCurrent(nullptr);
}

// Each asset asks for something its kind cannot do, leaves out a key it needs, or holds a value of
// the wrong form. Loading has to throw a ContentError that names the field at fault, rather than
// quietly ignore the setting.
TEST_F(BaseVariablePersistence, FlagsThatCannotWorkAreContentErrors) {
  struct Case {
    const char* asset;
    const char* message;
  };
  const Case cases[] = {
      {R"({"name": "V", "kind": "BoolVariable", "isClamped": true})", "field \"isClamped\": expected false (a BoolVariable cannot clamp)"},
      {R"({"name": "V", "kind": "ColorVariable", "isPref": true, "prefKey": "c"})", "field \"isPref\": expected false (a ColorVariable cannot persist)"},
      {R"({"name": "V", "kind": "IntVariable", "isPref": true})", "field \"prefKey\": expected a preference key"},
      {R"({"name": "V", "kind": "IntVariable", "isPref": true, "useGDE": true, "prefKey": "Player"})", "field \"prefVarKey\""},
      {R"({"name": "V", "kind": "IntVariable", "isClamped": true, "minClampedValue": 5, "maxClampedValue": 1})", "field \"maxClampedValue\""},
      {R"({"name": "V", "kind": "IntVariable", "defaultValue": "five"})", "field \"defaultValue\": expected an integer"},
      {R"({"name": "V", "kind": "UDateTimeVariable", "value": "24/12/2021"})", "field \"value\": expected a date and time like \"12/24/2021 18:05:09\""},
      {R"({"name": "V", "kind": "BoolVariable", "minClampedValue": false})", "field \"minClampedValue\": expected no such field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asset);
    SharedStateWorld w;
    try {
      w.Load(c.asset);
      // Reached only when Load did not throw, which is itself the failure.
      ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // rfind with position 0 can match only at the very start, so a result of 0 means the message
      // begins with the file and asset name.
      EXPECT_EQ(std::string(e.what()).rfind("variables.assets.json: asset \"V\"", 0), 0u) << e.what();
    }
  }
}

// --- references, channels, collections ---

TEST(BaseReference, ConstantModeReadsConstantButListensToTheVariable) {
  IntVariable v;
  v._value = 8;
  BaseReference<int> ref(v);
  // In constant mode a read gives 3 and not the variable's 8, but listeners are still attached to
  // the variable. Writing 9 to it therefore calls the listener although the reference's own value
  // has not changed.
  ref._useConstant = true;
  ref._constantValue = 3;
  int heard = 0;
  ref.AddListener(Callback<>([&] { ++heard; }));
  EXPECT_EQ(ref.Value(), 3);
  v.Value(9);
  EXPECT_EQ(heard, 1);

  // Leaving constant mode sends writes through to the variable, so 11 lands in v.
  ref._useConstant = false;
  ref.Value(11);
  EXPECT_EQ(v.Value(), 11);
}

TEST(BaseReference, WritingWithoutVariableSwitchesToConstant) {
  BaseReference<float> ref;
  // With constant mode off and no variable attached the reference has no value. The write turns
  // constant mode on, which gives 2.0 a place to be kept.
  ref._useConstant = false;
  EXPECT_FALSE(ref.IsValueDefined());
  ref.Value(2.0f);
  EXPECT_TRUE(ref._useConstant);
  EXPECT_EQ(ref.Value(), 2.0f);
  ref.AddListener(Callback<>([] {}));  // no variable: nothing to listen to, and no crash
}

TEST(BaseReference, ReadsAsNoneOnceItsVariableIsGone) {
  BaseReference<int> ref;
  auto v = std::make_unique<IntVariable>();
  v->_value = 4;
  ref = BaseReference<int>(*v);
  EXPECT_EQ(ref.Value(), 4);
  // The reference has to notice that its variable was destroyed. It then reads as the type's
  // default, 0, instead of the last value, 4.
  v.reset();
  EXPECT_EQ(ref.Value(), 0);
}

TEST(GameEventBase, NewestFirstNoDuplicatesSelfRemoval) {
  GameEventBase channel;
  std::vector<std::string> order;
  Callback<> a([&] { order.push_back("a"); });
  // Declared empty and assigned afterwards, so that the lambda can capture the callback by
  // reference and hand it to RemoveListener while it is running.
  Callback<> selfRemoving;
  selfRemoving = Callback<>([&] {
    order.push_back("once");
    channel.RemoveListener(selfRemoving);
  });
  Callback<> c([&] { order.push_back("c"); });
  channel.AddListener(a);
  // The second add of the same callback is ignored; otherwise "a" would appear twice in each
  // raise.
  channel.AddListener(a);
  channel.AddListener(selfRemoving);
  channel.AddListener(c);
  channel.Raise();
  channel.Raise();
  // The first raise runs c, once, a, from the newest listener to the oldest. Removing a listener
  // in the middle of it must not skip the older a. The second raise runs only c and a.
  EXPECT_EQ(order, (std::vector<std::string>{"c", "once", "a", "c", "a"}));
  channel.RemoveListener(Callback<>([] {}));  // not listed: nothing happens
}

TEST(GameEventBase, TypedRaiseOrderAndBoundMethodsCompareEqual) {
  struct Hearer : IGameEventListener, ITypedGameEventListener<int> {
    std::vector<std::string>* order;
    void OnEventRaised() override { order->push_back("listener"); }
    void OnEventRaised(const int& v) override { order->push_back("typed listener " + std::to_string(v)); }
    void Method() { order->push_back("method"); }
  };
  TypedGameEvent<int> channel;
  std::vector<std::string> order;
  Hearer h;
  h.order = &order;
  channel.AddListener(Callback<>(&h, &Hearer::Method));
  channel.AddListener(Callback<int>([&](const int& v) { order.push_back("typed action " + std::to_string(v)); }));
  // Hearer implements both listener interfaces, so the cast selects which AddListener overload is
  // used. Each registration gives its own call.
  channel.AddListener(static_cast<IGameEventListener*>(&h));
  channel.AddListener(static_cast<ITypedGameEventListener<int>*>(&h));
  channel.Raise(7);
  // The calls come in the reverse of the order in which the four were registered.
  EXPECT_EQ(order, (std::vector<std::string>{"typed listener 7", "listener", "typed action 7", "method"}));

  order.clear();
  // A callback made from an object and a method is compared by that pair, so a listener can be
  // removed without keeping the original callback.
  channel.RemoveListener(Callback<>(&h, &Hearer::Method));  // made anew, still the same callback
  // A raise without a value reaches only the plain side of the channel. The typed listener and
  // typed action are not called, and Method has just been removed.
  channel.Raise();
  EXPECT_EQ(order, std::vector<std::string>{"listener"});
}

TEST(Collection, AddsOnceRemovesFirstAndChecksIndexes) {
  Collection<int> list;
  list.Add(1);
  list.Add(2);
  // Add skips a value that is already present, so the list stays at 1, 2.
  list.Add(1);
  EXPECT_EQ(list.ToArray(), (std::vector<int>{1, 2}));
  // Insert does not check for duplicates and gives 2, 1, 2. Remove then takes out the first 2
  // only, which leaves 1, 2.
  list.Insert(0, 2);
  EXPECT_TRUE(list.Remove(2));
  EXPECT_EQ(list.ToArray(), (std::vector<int>{1, 2}));
  EXPECT_EQ(list.IndexOf(2), 1);
  EXPECT_THROW(list[2], std::out_of_range);
  EXPECT_THROW(list.Set(5, 1), std::out_of_range);
  EXPECT_THROW(list.Insert(3, 1), std::out_of_range);
}

// References compare by the object they still reach: a destroyed one's entry matches no live
// object (not even one made in its place) and equals every other dead or empty reference.
TEST(Collection, MatchesReferencesByTheObjectTheyReach) {
  using Ref = engine::Ref<engine::GameObject>;
  engine::Scene scene("Refs");
  engine::GameObject& a = scene.CreateObject("A");
  engine::GameObject& b = scene.CreateObject("B");
  Collection<Ref> list;
  list.Add(&a);
  list.Add(&b);
  list.Add(&a);
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.IndexOf(&b), 1);
  EXPECT_FALSE(list.Contains(Ref()));

  // Destroying A leaves its entry in the list as a dead reference, so the positions of the others
  // do not move.
  scene.DestroyImmediate(a);
  engine::GameObject& c = scene.CreateObject("C");  // may take A's place
  EXPECT_EQ(list.IndexOf(&b), 1);
  EXPECT_FALSE(list.Contains(&c));
  EXPECT_TRUE(list.Contains(Ref()));
  // The list now holds the dead entry, B and C, which puts C at index 2. Had C matched the dead
  // entry, Add would have skipped it as a duplicate.
  list.Add(&c);
  EXPECT_EQ(list.IndexOf(&c), 2);

  // An empty reference equals the dead entry and so removes it, and B moves down to index 0.
  EXPECT_TRUE(list.Remove(Ref()));  // the dead entry
  EXPECT_EQ(list.IndexOf(&b), 0);
  EXPECT_TRUE(list.Remove(&c));
  EXPECT_FALSE(list.Remove(&c));
  EXPECT_EQ(list.Count(), 1u);
}
