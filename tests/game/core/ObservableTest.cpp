/*
 * Checks observables, their preference-backed forms, the date, time-span and dictionary types that
 * serialise through text or lists, and lookup by a "Type.Property" name. The preference objects
 * are built from a key and a default and use whichever PreferenceStore is current. To imitate a
 * restart, a test opens a second store on the same folder and makes it current, then puts the
 * world's store back before the local one is destroyed. The Find tests register class descriptions
 * whose getters reach a fixture object through a global pointer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "game/core/Culture.h"
#include "game/core/ObservablePref.h"
#include "game/core/ObservablePrefDictionary.h"
#include "game/core/SerializedDictionary.h"
#include "game/core/UDateTime.h"
#include "game/core/UTimeSpan.h"
#include "tests/game/core/SharedStateWorld.h"

using namespace Orvn;
using Orvn::testing_support::SharedStateWorld;

namespace {

// Runs the test in a fixed time zone and restores the previous one.
class ZoneGuard {
 public:
  explicit ZoneGuard(const char* tz) {
    const char* old = std::getenv("TZ");
    // Kept apart from the text so that a TZ that was unset can be told from one that was set but
    // empty; the destructor restores the two differently.
    had_ = old != nullptr;
    // Copied, because setenv may invalidate the pointer that getenv returned.
    if (had_) old_ = old;
    setenv("TZ", tz, 1);
    // Changing the environment is not enough by itself; tzset makes the C library take up the new
    // zone.
    tzset();
  }
  ~ZoneGuard() {
    if (had_) setenv("TZ", old_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

struct ObservablePrefTest : testing::Test {
  SharedStateWorld world;
  engine::PreferenceStore& store() { return *world.store; }
};

}  // namespace

TEST(Observable, NotifiesOnlyRealChangesPlainObserversFirst) {
  Observable<int> o(5);
  std::vector<std::string> order;
  // The typed observer is added first and still runs last: plain observers go first, in the order
  // they were added, and typed ones follow.
  o.AddObserver(Callback<int>([&](const int& v) { order.push_back("typed " + std::to_string(v)); }));
  o.AddObserver(Callback<>([&] { order.push_back("plain 1"); }));
  o.AddObserver(Callback<>([&] { order.push_back("plain 2"); }));
  o.Value(5);
  EXPECT_TRUE(order.empty());
  o.Value(6);
  EXPECT_EQ(order, (std::vector<std::string>{"plain 1", "plain 2", "typed 6"}));
  EXPECT_EQ(static_cast<int>(o), 6);
}

TEST_F(ObservablePrefTest, EncodingsPerKind) {
  ObservablePrefInt i("i", 3);
  ObservablePrefBool b("b", false);
  ObservablePrefFloat f("f", 1.5f);
  ObservablePrefString s("s", "x");
  ObservablePrefDouble d("d", 0.1);
  // Constructing with a default must leave the store empty; an entry appears once a different
  // value is set.
  EXPECT_EQ(store().Count(), 0u);
  i.Value(4);
  b.Value(true);
  f.Value(2.25f);
  s.Value("y");
  d.Value(2.5e-7);
  EXPECT_EQ(store().GetInt("i"), 4);
  EXPECT_EQ(store().GetInt("b"), 1);
  EXPECT_EQ(store().GetFloat("f"), 2.25f);
  EXPECT_EQ(store().GetString("s"), "y");
  // A double is kept as text, which has to read back below as exactly the same number.
  EXPECT_EQ(store().GetString("d"), "2.5e-07");

  // Each write was flushed: a new store on the folder sees them all.
  engine::PreferenceStore reopened(world.data.Path());
  engine::PreferenceStore::SetCurrent(&reopened);
  // The defaults given here differ from the saved values, so a correct result can only have come
  // from the folder.
  EXPECT_EQ(ObservablePrefInt("i", 0).Value(), 4);
  EXPECT_TRUE(ObservablePrefBool("b", false).Value());
  EXPECT_EQ(ObservablePrefDouble("d", 0).Value(), 2.5e-7);
  // The current store is a plain pointer and the reopened store is local, so the world's store has
  // to be put back before this scope ends.
  engine::PreferenceStore::SetCurrent(world.store.get());
}

TEST_F(ObservablePrefTest, BoolLoadsTrueOnlyFromOne) {
  store().SetInt("two", 2);
  // Any stored number other than 1 loads as false, even where the default is true.
  EXPECT_FALSE(ObservablePrefBool("two", true).Value());
  ObservablePrefBool fresh("absent", true);
  EXPECT_TRUE(fresh.Value());
  fresh.Value(true);
  EXPECT_FALSE(store().HasKey("absent")) << "setting the current value writes nothing";
}

TEST_F(ObservablePrefTest, UnreadableTextLoadsTheDefault) {
  store().SetString("d", "lots");
  store().SetString("date", "not a date");
  EXPECT_EQ(ObservablePrefDouble("d", 1.25).Value(), 1.25);
  DateTime def(2020, 1, 2, 3, 4, 5, DateTimeKind::Utc);
  // The default goes through the same conversion to local time as a stored date would, so a
  // universal default comes back as its local equivalent.
  EXPECT_EQ(ObservablePrefDateTime("date", def).Value(), def.ToLocalTime());
}

TEST_F(ObservablePrefTest, DateStoredUniversalLoadsLocalInAnotherZone) {
  // In a POSIX zone string the offset counts westward, so the minus sign puts the zone east. The
  // guard is declared first and is therefore destroyed last, after the objects that work with
  // dates.
  ZoneGuard zone("XST-2");  // two hours ahead of universal time
  ObservablePrefDateTime pref("vip", DateTime::MinValue());
  DateTime local(2021, 12, 24, 18, 0, 0, DateTimeKind::Local);
  engine::LogCapture log;
  pref.Value(local);
  // 18:00 local time minus the two-hour offset is stored as 16:00. Loading adds the two hours
  // back, while the log line below shows the local time.
  EXPECT_EQ(store().GetString("vip"), "12/24/2021 16:00:00");
  EXPECT_TRUE(log.Contains("Setting date 12/24/2021 18:00:00"));

  // There is no explicit flush before this, so setting the preference must already have written
  // the file.
  engine::PreferenceStore reopened(world.data.Path());
  engine::PreferenceStore::SetCurrent(&reopened);
  ObservablePrefDateTime loaded("vip", DateTime::MinValue());
  EXPECT_EQ(loaded.Value(), local);
  EXPECT_EQ(loaded.Value().Kind(), DateTimeKind::Local);
  engine::PreferenceStore::SetCurrent(world.store.get());
}

TEST_F(ObservablePrefTest, DictionaryLoadsEachKeyOncePerDictionary) {
  ObservablePrefDictionary<ObservablePrefInt, int> first("level.", 0);
  ObservablePrefInt& a = first["3"];
  // A second lookup returns the same object, so the reference in a stays usable. The store key is
  // the prefix joined with the key, "level." and "3" giving "level.3".
  EXPECT_EQ(&a, &first["3"]);
  a.Value(9);
  EXPECT_EQ(store().GetInt("level.3"), 9);
  // Another dictionary with the same prefix makes its own objects and shares only the stored
  // entries; it sees 9 because that was saved before its first lookup.
  ObservablePrefDictionary<ObservablePrefInt, int> second("level.", 0);
  EXPECT_EQ(second["3"].Value(), 9);
  EXPECT_NE(&second["3"], &a);
}

TEST(Culture, GeneralDateTimeTextRoundTrips) {
  DateTime d(2021, 12, 24, 18, 5, 9);
  EXPECT_EQ(Culture::Invariant().FormatDateTime(d), "12/24/2021 18:05:09");
  Culture german{.name = "de", .dateOrder = Culture::DateOrder::DayMonthYear, .dateSeparator = '.', .decimalSeparator = ','};
  EXPECT_EQ(german.FormatDateTime(d), "24.12.2021 18:05:09");
  EXPECT_EQ(german.ParseDateTime("24.12.2021 18:05:09"), d);
  EXPECT_EQ(german.FormatNumber(2.5), "2,5");
  EXPECT_EQ(german.ParseNumber("2,5"), 2.5);

  // Single-digit fields and a date without a time are accepted. Refused are a thirteenth month or
  // later, a day the month lacks, hour 24, a two-digit year, empty text and trailing characters.
  const std::pair<const char*, bool> texts[] = {
      {"12/24/2021 18:05:09", true}, {"1/2/2021 3:04:05", true}, {"12/24/2021", true},
      {"24/12/2021 18:05:09", false}, {"02/30/2021 00:00:00", false}, {"12/24/2021 24:00:00", false},
      {"12/24/21 18:05:09", false}, {"", false}, {"12/24/2021 18:05:09 x", false}};
  for (auto [text, ok] : texts) EXPECT_EQ(Culture::Invariant().ParseDateTime(text).has_value(), ok) << text;
  EXPECT_FALSE(german.ParseDateTime("12/24/2021 18:05:09")) << "another culture's text does not parse";
}

TEST(UTimeSpan, InvariantTextAndParsing) {
  // Four arguments mean days, hours, minutes and seconds, three mean hours, minutes and seconds,
  // and one counts ticks of a ten-millionth of a second. That is why five ticks print as .0000005;
  // days and fraction are left out when they are zero.
  const std::pair<TimeSpan, const char*> cases[] = {
      {TimeSpan(0), "00:00:00"},
      {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
      {TimeSpan(0, 0, 1) + TimeSpan(5), "00:00:01.0000005"},
      {-TimeSpan(2, 0, 0), "-02:00:00"},
  };
  for (auto [span, text] : cases) {
    EXPECT_EQ(span.ToString(), text);
    EXPECT_EQ(TimeSpan::Parse(text), span) << text;
  }
  UTimeSpan held;
  // Hours stop at 23 in this form, with whole days written separately, so 25:00:00 does not parse.
  held._timeSpan = "25:00:00";
  // A non-empty span is set first, so the check shows that failed parsing clears the old value
  // rather than keeping it.
  held.timeSpan = TimeSpan(1, 0, 0);
  held.OnAfterDeserialize();
  EXPECT_EQ(held.timeSpan, TimeSpan()) << "unreadable text leaves an empty span";
}

TEST(UDateTime, SerializesThroughItsText) {
  UDateTime d(DateTime(2022, 3, 4, 5, 6, 7));
  // The text field is refreshed here, before it is saved, and OnAfterDeserialize turns it back
  // into a date.
  d.OnBeforeSerialize();
  EXPECT_EQ(d._dateTime, "03/04/2022 05:06:07");
  UDateTime back;
  back._dateTime = d._dateTime;
  back.OnAfterDeserialize();
  EXPECT_EQ(back.dateTime, d.dateTime);
  // Unreadable text replaces the date already held with the minimum value; the earlier date is not
  // kept.
  back._dateTime = "soon";
  back.OnAfterDeserialize();
  EXPECT_EQ(back.dateTime, DateTime::MinValue());
}

TEST(SerializedDictionary, LoadsPairsUpToTheShorterListLaterKeysWin) {
  SerializedDictionary<std::string, int> d;
  d.keyData = {"a", "b", "c"};
  // The key "c" has no value beside it and is dropped, which leaves two pairs.
  d.valueData = {1, 2};
  d.OnAfterDeserialize();
  EXPECT_EQ(d.Count(), 2u);
  // The pairs are read in order, so "a" is first 1 and then 3. When saved again the repeated key
  // appears once, with 3.
  d.keyData = {"a", "b", "a"};
  d.valueData = {1, 2, 3};
  d.OnAfterDeserialize();
  EXPECT_EQ(d.At("a"), 3);
  d["z"] = 9;
  d.OnBeforeSerialize();
  EXPECT_EQ(d.keyData, (std::vector<std::string>{"a", "b", "z"}));
  EXPECT_EQ(d.valueData, (std::vector<int>{3, 2, 9}));
}

// --- Find ---

namespace {

struct Settings {
  Observable<bool> sound{true};
  Observable<int>* missing = nullptr;
};
// The instance getter reads this pointer when it is called, so a test can make the instance
// disappear after registration by setting it to null.
Settings* gSettings = nullptr;

struct FindTest : testing::Test {
  Settings settings;
  FindTest() {
    gSettings = &settings;
    // Each getter receives the instance as void* and casts it back, so the instance function must
    // return a Settings pointer. "missing" yields null and "broken" throws, to drive two of the
    // failure cases.
    ObservableClassRegistry::Register({.name = "Settings",
                                       .instance = [] { return static_cast<void*>(gSettings); },
                                       .properties = {
                                           {"sound", [](void* s) -> ObservableBase* { return &static_cast<Settings*>(s)->sound; }},
                                           {"missing", [](void* s) -> ObservableBase* { return static_cast<Settings*>(s)->missing; }},
                                           {"broken", [](void*) -> ObservableBase* { throw std::runtime_error("x"); }},
                                       }});
    // Registered without an instance getter, which Find must report differently from a type it
    // does not know.
    ObservableClassRegistry::Register({.name = "NoInstance"});
  }
  // The registry outlives the fixture, so both names are removed; otherwise they would still be
  // registered when the next test adds them.
  ~FindTest() override {
    ObservableClassRegistry::Unregister("Settings");
    ObservableClassRegistry::Unregister("NoInstance");
    gSettings = nullptr;
  }
};

}  // namespace

// Addresses are compared because Find has to return the live object itself, not a copy.
TEST_F(FindTest, ResolvesTypeDotProperty) { EXPECT_EQ(&Observable<bool>::Find("Settings.sound"), &settings.sound); }

TEST_F(FindTest, ReportsEachFailureWithItsMessage) {
  using K = ObservableFindError::Kind;
  struct Case {
    std::optional<std::string_view> parameter;
    K kind;
    const char* message;
  };
  // The parameter is checked step by step: its form, the type, the instance, the property, and
  // last the property's type. An exception thrown by a getter is reported as InvalidConversion,
  // and the last row finds an Observable<bool> where an Observable<int> was asked for.
  const Case cases[] = {
      {std::nullopt, K::MissingArgument, ""},
      {"Settings", K::InvalidArgument, "Parameter must be of the form (Type.Property)"},
      {"Nope.sound", K::InvalidArgument, "Type (Nope) not defined"},
      {"NoInstance.x", K::InvalidArgument, "No public static property (Instance) found in (NoInstance)"},
      {"Settings.volume", K::InvalidArgument, "No public property (volume) found in (Settings)"},
      {"Settings.broken", K::InvalidConversion, "Property (Instance) in (Settings) could not be cast to (Settings)"},
      {"Settings.missing", K::MissingObject, "Property (missing) in (Settings) was null"},
      {"Settings.sound", K::InvalidConversion, "Property (sound) in (Settings) of type (Observable<bool>) could not be cast to (Observable<int>)"},
  };
  for (const Case& c : cases) {
    try {
      Observable<int>::Find(c.parameter);
      ADD_FAILURE() << c.message;
    } catch (const ObservableFindError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.message;
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // The class is still registered but its instance is now null. That this gives a new message
  // shows that the instance is fetched anew on a later Find.
  gSettings = nullptr;
  try {
    Observable<bool>::Find("Settings.sound");
    ADD_FAILURE();
  } catch (const ObservableFindError& e) {
    EXPECT_STREQ(e.what(), "Property (Instance) in (Settings) was null");
  }
}
