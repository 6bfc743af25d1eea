#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/runtime/Runtime.h"
#include "game/core/FontLocalizer.h"
#include "game/core/LargeNumberFormatter.h"
#include "game/core/LocalizationCallback.h"
#include "game/core/TextFormatterDouble.h"
#include "game/core/TextFormatterInt.h"
#include "game/core/TextFormatterIntSecondsToMinutes.h"
#include "game/core/TextFormatterIntTimeSpan.h"
#include "game/core/TextFormatterString.h"
#include "game/core/TextFormatterUTmeSpan.h"

using namespace Orvn;

TEST(LargeNumberFormatter, KeepsThreeDigitsAndAUnit) {
  const std::pair<double, const char*> cases[] = {
      {0.5, "0"},          {1, "1"},          {999, "999"},          {999.5, "1.00k"},  {1000, "1.00k"},
      {12345, "12.3k"},    {123456, "123k"},  {1234567, "1.23m"},    {45.6e6, "45.6m"}, {1e9, "1.00b"},
      {4.5e15, "4.50q"},   {2e18, "2.00Q"},   {1.5e45, "1.50n"},     {1.5e120, "1.50Z"},
      {-5, "0"},           {INFINITY, "Inf"},
  };
  LargeNumberFormatter f;
  for (auto [value, text] : cases) EXPECT_EQ(f.Format(value), text) << value;
}

TEST(LargeNumberFormatter, PastTheNamedUnitsSuffixesRunFromAa) {
  LargeNumberFormatter f;
  // Digits are those of the double itself: 1e123 is a shade below, with 123 digits.
  EXPECT_EQ(f.Format(1e123), "999Z");
  EXPECT_EQ(f.Format(1.5e123), "1.50aa");  // 124 digits
  EXPECT_EQ(f.Format(1.5e126), "1.50ab");
  EXPECT_EQ(LargeNumberFormatter::GetNewIndex(0), "aa");
  EXPECT_EQ(LargeNumberFormatter::GetNewIndex(27), "bb");
  EXPECT_EQ(f.Format(1.7e308), "169cj");
}

namespace {

struct TextFormatters : testing::Test {
  engine::Scene scene;
  template <typename F>
  F& Make(const std::function<void(F&)>& setup = {}) {
    F* made = nullptr;
    scene.Build("Formatter", [&](engine::GameObject& o) {
      made = &o.AddComponent<F>();
      made->text = &o.AddComponent<engine::Label>();
      if (setup) setup(*made);
    });
    return *made;
  }
  template <typename F>
  static std::string Shown(F& f) {
    return f.text->text;
  }
  void TearDown() override { engine::Localization::Reset(); }
};

}  // namespace

TEST_F(TextFormatters, IntegerKindsWriteTheirRule) {
  int updates = 0;
  auto& level = Make<TextFormatterInt>([&](TextFormatterInt& f) {
    f.AddToValue = 1;
    f.valueUpdated.Add([&] { ++updates; });
  });
  level.Value(4);
  EXPECT_EQ(Shown(level), "5");
  EXPECT_EQ(updates, 1);
  level.AddToValue = 1;
  level.Value(INT32_MAX);  // shows the true sum
  EXPECT_EQ(Shown(level), "2147483648");

  auto& minutes = Make<TextFormatterIntSecondsToMinutes>();
  minutes.Value(119);
  EXPECT_EQ(Shown(minutes), "1");

  auto& span = Make<TextFormatterIntTimeSpan>();
  const std::pair<int, const char*> spans[] = {{7200, "02:00:00"}, {90000, "1.01:00:00"}, {59, "00:00:59"}, {-61, "-00:01:01"}};
  for (auto [seconds, text] : spans) {
    span.Value(seconds);
    EXPECT_EQ(Shown(span), text) << seconds;
  }
}

TEST_F(TextFormatters, UTimeSpanShowsHoursMinutesSecondsWithoutDays) {
  auto& f = Make<TextFormatterUTmeSpan>();
  f.Value(UTimeSpan(TimeSpan(25, 0, 0)));
  EXPECT_EQ(Shown(f), "01:00:00");
  f.Value(UTimeSpan(TimeSpan(0, 3, 7)));
  EXPECT_EQ(Shown(f), "00:03:07");
  f.Value(UTimeSpan(-TimeSpan(1, 2, 3)));
  EXPECT_EQ(Shown(f), "-01:-02:-03");
}

TEST_F(TextFormatters, PatternUpperCaseAndBothLabels) {
  auto& f = Make<TextFormatterDouble>([](TextFormatterDouble& d) {
    d.Format = "x{0}";
    d.toUpper = true;
    d.richText = &d.gameObject().AddComponent<engine::Label>();
  });
  f.Value(12345);
  EXPECT_EQ(Shown(f), "X12.3K");
  EXPECT_EQ(f.richText->text, "X12.3K");
  f.Value(0.5);  // without animation the large number rule applies to everything
  EXPECT_EQ(Shown(f), "X0");

  auto& s = Make<TextFormatterString>([](TextFormatterString& t) {
    t.Format = "{0} y {0}";
    t.toUpper = true;
  });
  s.Value("niño");
  EXPECT_EQ(Shown(s), "NIÑO Y NIÑO");
}

TEST_F(TextFormatters, LocalizedPatternFollowsTheLanguage) {
  engine::LocalizationTable table;
  table.AddLanguage({"English", "en"});
  table.AddLanguage({"Spanish", "es"});
  table.SetTerm("LEVEL", engine::TermType::Text, 0, "LEVEL {0}");
  table.SetTerm("LEVEL", engine::TermType::Text, 1, "NIVEL {0}");
  engine::Localization::SetTable(table);
  auto& f = Make<TextFormatterInt>([](TextFormatterInt& t) {
    t.useLocalizedString = true;
    t.localizedStringKey = "LEVEL";
  });
  f.Value(3);
  EXPECT_EQ(Shown(f), "LEVEL 3");
  engine::Localization::SetCurrentLanguage("es");
  f.Refresh();
  EXPECT_EQ(Shown(f), "NIVEL 3");
}

TEST(TextFormatterDouble, TwoDecimalsWithoutLeadingZero) {
  const std::pair<double, const char*> cases[] = {
      {2.5, "2.5"}, {0.25, ".25"}, {0, ""}, {10000, "10000"}, {1.005, "1"}, {-0.25, "-.25"}, {0.001, ""}, {3.14159, "3.14"}};
  for (auto [value, text] : cases) EXPECT_EQ(TextFormatterDouble::TwoDecimals(value), text) << value;
}

TEST_F(TextFormatters, AnimatedDoubleRunsThroughValuesAndShortensAboveTheThreshold) {
  engine::Runtime runtime;
  engine::Scene& live = runtime.CreateScene("Main");
  TextFormatterDouble* f = nullptr;
  live.Build("Counter", [&](engine::GameObject& o) {
    f = &o.AddComponent<TextFormatterDouble>();
    f->text = &o.AddComponent<engine::Label>();
    f->Animate = true;
    f->largeNumberThreshold = 10000;
  });
  int completed = 0;
  f->animationComplete.Add([&] { ++completed; });

  f->Value(10000);
  std::vector<std::string> shown;
  for (int i = 0; i < 20; ++i) {
    runtime.Step(0.02f);
    shown.push_back(f->text->text);
  }
  EXPECT_EQ(shown.back(), "10000");
  EXPECT_EQ(completed, 1);
  for (const std::string& s : shown) EXPECT_EQ(s.find('k'), std::string::npos) << s;  // never shortened up to 10,000

  f->Value(12345);
  runtime.Step(0.02f);
  EXPECT_NE(f->text->text.find('k'), std::string::npos);  // past the threshold mid-way
  for (int i = 0; i < 20; ++i) runtime.Step(0.02f);
  EXPECT_EQ(f->text->text, "12.3k");
  EXPECT_DOUBLE_EQ(f->VisibleValue(), 12345);
  EXPECT_EQ(completed, 2);
}

TEST_F(TextFormatters, LanguageCallbackAndFontFollowTheLanguage) {
  engine::LocalizationTable table;
  table.AddLanguage({"English", "en"});
  table.AddLanguage({"Spanish (Latin America)", "es"});
  table.SetTerm("MainFont", engine::TermType::Font, 0, "Sans");
  table.SetTerm("MainFont", engine::TermType::Font, 1, "SansWide");
  engine::Localization::SetTable(table);

  int spanish = 0;
  engine::GameObject& o = scene.CreateObject("Localized");
  auto& callback = o.AddComponent<LocalizationCallback>();
  callback.targetLanguage = "SPANISH";
  callback.onTargetLanguageSet.Add([&] { ++spanish; });
  auto& label = o.AddComponent<engine::Label>();
  auto& font = o.AddComponent<FontLocalizer>();
  font.fontName = "MainFont";
  font.Refresh();
  EXPECT_EQ(label.fontName, "Sans");

  engine::Localization::SetCurrentLanguage("es");
  EXPECT_EQ(spanish, 1);
  EXPECT_EQ(label.fontName, "SansWide");
  engine::Localization::SetCurrentLanguage("en");
  EXPECT_EQ(spanish, 1);

  scene.DestroyImmediate(o);
  engine::Localization::SetCurrentLanguage("es");  // nobody left listening
  EXPECT_EQ(spanish, 1);
}
