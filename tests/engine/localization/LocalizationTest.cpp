/*
 * Checks term lookup, language switching and table loading. Localization keeps its table, current
 * language and listeners in static state, so the fixture resets it before and after each test and
 * installs a small English and Spanish table in between. The LocalizationTable tests need no
 * fixture, as they work on table objects of their own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

using namespace engine;
using nlohmann::json;

namespace {
struct LocalizationTest : testing::Test {
  void SetUp() override {
    Localization::Reset();
    Localization::SetTable(LocalizationTable::FromJson(json::parse(R"({
      "languages": [ { "name": "English", "code": "en" }, { "name": "Spanish", "code": "es" } ],
      "terms": {
        "PLAY": { "translations": { "en": "PLAY", "es": "JUGAR" } },
        "SHOP": { "translations": { "en": "SHOP" } },
        "MainFont": { "type": "Font", "translations": { "en": "DejaVuSans", "es": "DejaVuSerif" } }
      } })"), "test table"));
  }
  void TearDown() override { Localization::Reset(); }
};
}  // namespace

TEST_F(LocalizationTest, LooksTermsUpWithFallbackAndWarnsOnce) {
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::GetTranslation("PLAY"), "PLAY");
  // Names match whatever their case, and the next test switches by code instead.
  ASSERT_TRUE(Localization::SetCurrentLanguage("spanish"));
  EXPECT_EQ(Localization::CurrentLanguageCode(), "es");
  EXPECT_EQ(Localization::GetTranslation("PLAY"), "JUGAR");
  EXPECT_EQ(Localization::GetTranslatedFont("MainFont"), "DejaVuSerif");

  // Capture starts after the switch, so the count below covers just the lookups that follow.
  LogCapture log;
  EXPECT_EQ(Localization::GetTranslation("SHOP"), "SHOP");  // English stands in
  EXPECT_EQ(Localization::GetTranslation("NO_SUCH_TERM"), "NO_SUCH_TERM");
  EXPECT_EQ(Localization::GetTranslation("NO_SUCH_TERM"), "NO_SUCH_TERM");
  // Three lookups give two warnings: one for SHOP, which has no Spanish text, and one for the
  // unknown term, whose repeat stays quiet.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(log.Contains("[Localization] - No translation for term \"NO_SUCH_TERM\""));

  std::string out;
  // Unlike GetTranslation, this form does not fall back to English: SHOP lacks Spanish, so it
  // reports failure.
  EXPECT_FALSE(Localization::TryGetTranslation("SHOP", out));
  EXPECT_TRUE(Localization::TryGetTranslation("PLAY", out));
  EXPECT_EQ(out, "JUGAR");
}

TEST_F(LocalizationTest, SwitchingLanguageRunsTheLocalizeNotification) {
  int heard = 0;
  int token = Localization::AddListener([&] { ++heard; });
  EXPECT_TRUE(Localization::SetCurrentLanguage("es"));
  EXPECT_EQ(heard, 1);

  LogCapture log;
  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));  // unknown: nothing changes
  EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
  EXPECT_EQ(heard, 1);

  // The listener holds a reference to the local counter, so it must not outlast this test. The
  // real switch below then leaves the count at 1.
  Localization::RemoveListener(token);
  Localization::SetCurrentLanguage("en");
  EXPECT_EQ(heard, 1);
}

TEST(LocalizationTable, RejectsMalformedTablesNamingTheField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // Each text breaks one rule, and the field is the path the error must name. In the fourth,
  // "english" clashes with "English" because names are compared without case, so the second entry
  // is blamed although its code differs.
  const Case cases[] = {
      {R"([])", "(root)"},
      {R"({"terms": {}})", "languages"},
      {R"({"languages": [{"name": "English"}], "terms": {}})", "languages[0].code"},
      {R"({"languages": [{"name": "English", "code": "en"}, {"name": "english", "code": "e2"}], "terms": {}})",
       "languages[1]"},
      {R"({"languages": [{"name": "English", "code": "en"}]})", "terms"},
      {R"({"languages": [{"name": "English", "code": "en"}], "terms": {"A": {"translations": {"fr": "x"}}}})",
       "terms.A.translations.fr"},
      {R"({"languages": [{"name": "English", "code": "en"}], "terms": {"A": {"translations": {"en": 3}}}})",
       "terms.A.translations.en"},
      {R"({"languages": [{"name": "English", "code": "en"}], "terms": {"A": {"type": "Sprite", "translations": {}}}})",
       "terms.A.type"},
  };
  for (const Case& c : cases) {
    try {
      LocalizationTable::FromJson(json::parse(c.text), "bad.json");
      // Reached only when FromJson accepts the bad text, since a throw skips it.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const std::runtime_error& e) {
      // The message must start the field report with the source name passed to FromJson, so a
      // reader knows which table to mend.
      EXPECT_NE(std::string(e.what()).find(std::string("bad.json: field \"") + c.field + "\""), std::string::npos)
          << e.what();
    }
  }
  EXPECT_THROW(LocalizationTable::LoadFile("no/such/file.json"), std::runtime_error);
}

TEST(LocalizationTable, ShippedTableTranslatesEveryTermIntoEveryLanguage) {
  LocalizationTable t = LocalizationTable::LoadFile(std::string(SKATELINE_SOURCE_DIR) + "/content/localization/Localization.json");
  // An assert, not an expect, because the next line indexes the list.
  ASSERT_GE(t.Languages().size(), 2u);
  EXPECT_EQ(t.Languages()[0].name, "English");
  // Reports every gap by term and language instead of stopping at the first.
  for (const std::string& term : t.Terms())
    for (size_t i = 0; i < t.Languages().size(); ++i)
      EXPECT_TRUE(t.Translation(term, static_cast<int>(i))) << term << " lacks " << t.Languages()[i].name;
  EXPECT_EQ(t.TypeOf("MainFont"), TermType::Font);
}
