#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/FileText.h"
#include "engine/core/JsonParser.h"

using engine::JsonParser;

namespace {

// The same value and, all the way down, the same kinds: json's == calls 1, 1u and 1.0 equal.
::testing::AssertionResult SameValue(const nlohmann::json& a, const nlohmann::json& b, const std::string& at = "") {
  if (a.type() != b.type())
    return ::testing::AssertionFailure() << at << ": " << a.type_name() << " " << a << " against " << b.type_name() << " "
                                         << b;
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " items against " << b.size();
    for (size_t i = 0; i < a.size(); ++i)
      if (auto r = SameValue(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
    return ::testing::AssertionSuccess();
  }
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " keys against " << b.size();
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      if (ia.key() != ib.key()) return ::testing::AssertionFailure() << at << ": key " << ia.key() << " against " << ib.key();
      if (auto r = SameValue(*ia, *ib, at + "." + ia.key()); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  // Bits, not ==: -0.0 and 0.0 differ in what they print.
  if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
    return ::testing::AssertionFailure() << at << ": the signs of " << a << " and " << b << " differ";
  if (a != b) return ::testing::AssertionFailure() << at << ": " << a << " against " << b;
  return ::testing::AssertionSuccess();
}

}  // namespace

// What the quick reader takes, it reads as the library does: number kinds at their limits, the
// last of a repeated key, escapes (\u ones too), UTF-8, whitespace, the deepest nesting.
TEST(JsonParser, ReadsWhatItTakesAsTheLibraryDoes) {
  const std::string texts[] = {
      "0", "-0.0", "-0e0", "7", "-7", "18446744073709551615", "9223372036854775808", "-9223372036854775808",
      "1.5e3", "1E-2", "2e+2", "0.1", "4.9e-324", "2.4e-324", "1e-400", "-1e-400", "1.7976931348623157e308",
      "1.7976931348623158e308", "true", "false", "null", "\"\"", "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"",
      "\"\\u00e9 \\u0041 \\uD83D\\uDE00 \\ud83d\\ude00\"", "\"\\u0000\"",
      "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \x7F\"", " \t\r\n[ 1 , -2 , 3.0 , \"x\" , [ ] , { } ] \n",
      "{\"b\": 1, \"a\": {\"c\": [true, null]}, \"b\": 2}", "{\"b\": {\"x\": 1}, \"b\": [2]}",
      "{\"a\":{\"a\":{\"a\":[[[[]]]]}}}", "[-0.5, -0e1, -0E1, -0.0e0]",
      std::string(JsonParser::kMaxDepth, '[') + std::string(JsonParser::kMaxDepth, ']'),
  };
  for (const std::string& text : texts) {
    nlohmann::json quick;
    ASSERT_TRUE(JsonParser::TryParse(text, quick)) << text;
    EXPECT_TRUE(SameValue(quick, nlohmann::json::parse(text))) << text;
  }
}

// Errors and what it leaves to the library are refused, and leave the value as it was; the
// library then reads the valid ones (an integer beyond 64 bits as a float, a negative zero integer
// as a signed one) and names what is wrong in the others.
TEST(JsonParser, LeavesErrorsAndTheUnusualToTheLibrary) {
  using namespace std::string_literals;
  const std::string texts[] = {
      "", " ", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a: 1}", "[1 2]", "01", "1.", ".5", "-", "+1", "1e", "1e+",
      "0x10", "tru", "truex", "nul", "[1]]", "{} {}", "\"open", "\"a\\x\"", "\"tab\there\"", "\"\\ud83d\"",
      "\"\\ude00\"", "\"\\uD800\\u0041\"", "\"\\u00e\"", "1e999", "-1e999", "1.7976931348623159e308",
      "\xEF\xBB\xBF{}", "\"\xC0\x80\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xC3\"", "\"\x80\"", "[\"a\"\0]"s, "NaN",
      "Infinity", std::string(JsonParser::kMaxDepth + 1, '[') + std::string(JsonParser::kMaxDepth + 1, ']'),
      "-0", "[-0]", "{\"a\": -0}", "[\"-0\"]", "18446744073709551616", "-9223372036854775809",
      "123456789012345678901234567890", "-123456789012345678901234567890",
  };
  for (const std::string& text : texts) {
    nlohmann::json value = "kept";
    EXPECT_FALSE(JsonParser::TryParse(text, value)) << text;
    EXPECT_EQ(value, "kept") << text;
    if (text.find('\0') != std::string::npos) continue;  // refused before either parser sees it
    std::string error;
    const bool read = engine::FileText::ParseJson(text, value, error);
    EXPECT_EQ(read, nlohmann::json::accept(text)) << text;
    if (read) EXPECT_TRUE(SameValue(value, nlohmann::json::parse(text))) << text;
    else EXPECT_FALSE(error.empty()) << text;
  }
  nlohmann::json value;
  std::string error;
  EXPECT_FALSE(engine::FileText::ParseJson("[1,]", value, error));
  EXPECT_NE(error.find("parse error at line 1, column 4"), std::string::npos) << error;
}

// Every JSON file the game ships reads the same both ways.
TEST(JsonParser, ReadsTheShippedContentAsTheLibraryDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::AssetRegistry::DefaultContentDir())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const engine::FileText::Result text = engine::FileText::Read(entry.path());
    nlohmann::json quick;
    ASSERT_TRUE(JsonParser::TryParse(text.contents, quick)) << entry.path();
    EXPECT_TRUE(SameValue(quick, nlohmann::json::parse(text.contents))) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
}
