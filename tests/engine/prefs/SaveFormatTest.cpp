/*
 * Checks the encoding of single values in the save file: floats and strings are turned into JSON
 * and read back unchanged, and the UTF-8 check accepts and rejects the right byte sequences.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "engine/prefs/SaveFormat.h"

using namespace engine;

TEST(SaveFormat, EveryFloatReadsBackBitForBit) {
  // The fixed seed gives the same 20000 patterns on every run, so a failure can be repeated.
  std::mt19937 random(12345);
  std::vector<uint32_t> patterns = {0x00000000u, 0x80000000u, 0x00000001u, 0x007fffffu, 0x7f7fffffu,
                                    0x7f800000u, 0xff800000u, 0x7fc00000u, 0x7fa00001u, 0x3dcccccdu};
  for (int i = 0; i < 20000; ++i) patterns.push_back(random());
  for (uint32_t bits : patterns) {
    const float value = std::bit_cast<float>(bits);
    std::string text;
    SaveFormat::AppendFloat(text, value);
    // A float can be written as text or as a JSON value, and both routes must restore the same
    // bits, NaNs included.
    float fromText = 0, fromJson = 0;
    ASSERT_TRUE(SaveFormat::FloatFromJson(nlohmann::json::parse(text), fromText)) << text;
    ASSERT_TRUE(SaveFormat::FloatFromJson(SaveFormat::FloatToJson(value), fromJson));
    ASSERT_EQ(std::bit_cast<uint32_t>(fromText), bits) << text;
    ASSERT_EQ(std::bit_cast<uint32_t>(fromJson), bits);
  }
}

TEST(SaveFormat, WrittenStringsParseBackUnchanged) {
  std::string every;
  // Covers 1 to 127, including the control characters that JSON must escape; NUL has its own
  // string below.
  for (int c = 1; c < 0x80; ++c) every += static_cast<char>(c);
  for (const std::string& s : {std::string(), every, std::string("nul\0in", 6), std::string("\xE2\x9C\x93 \xF0\x9F\x9B\xB9")}) {
    std::string text;
    SaveFormat::AppendString(text, s);
    EXPECT_EQ(nlohmann::json::parse(text).get<std::string>(), s);
  }
}

TEST(SaveFormat, RecognisesUtf8) {
  const std::pair<const char*, bool> cases[] = {
      {"plain", true},          {"\xC3\xA9", true},          {"\xF0\x9F\x9B\xB9", true},
      {"\xC3", false},          {"\xC3\x28", false},         {"\xC0\xAF", false},  // overlong
      {"\xED\xA0\x80", false},  // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xFF", false},
  };
  for (auto [text, valid] : cases) EXPECT_EQ(SaveFormat::IsValidUtf8(text), valid) << text;
}
