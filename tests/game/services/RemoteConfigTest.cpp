/*
 * Checks how remote values reach the game: RemoteConfigSource loads a JSON file of key to value,
 * and DVR::Read turns a source into a DVR, falling back to a default wherever the source has no
 * usable value. Problems are logged as warnings and do not stop the read, so many tests hold a
 * LogCapture open around the load. The last test covers the shared path, where DynamicVariable
 * holds the source and DVR::Values hands out one set of values for the session.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "game/services/DVR.h"
#include "game/services/DynamicVariable.h"
#include "game/services/RemoteConfigSource.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder, made before it and deleted with its contents after it.
struct RemoteConfigFiles : testing::Test {
  fs::path dir;
  void SetUp() override {
    // The process id keeps parallel runs apart, and the test name keeps the tests of one run
    // apart.
    dir = fs::temp_directory_path() / ("skateline-remote-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a caller reads it.
    std::ofstream(p) << text;
    return p;
  }
};

// Spells out the default of every key in the table, so changing a default in the game means
// changing it here as well.
void ExpectDefaults(const DVR& v) {
  EXPECT_EQ(v.VIP_POPUP_FREQUENCY_SECONDS, 60);
  EXPECT_EQ(v.VIP_POPUP_MIN_LEVEL, 1);
  EXPECT_FALSE(v.COMMON_LEVELS_ENABLED);
  EXPECT_FALSE(v.PAUSE_BUTTON_ENABLED);
  EXPECT_FALSE(v.EOLM_NEW_AND_ONLY_GEMS_RUSH_LEVELS);
  EXPECT_FALSE(v.EOLM_NEW_AND_SHORTER_LEVEL_LENGTH);
  EXPECT_FALSE(v.EOLM_NEW_AND_DEFAULT_LEVEL_LENGTH);
  EXPECT_FALSE(v.ENABLE_GDPR);
  EXPECT_TRUE(v.ENABLE_IDFA);
  EXPECT_FALSE(v.ENABLE_IDFA_PREPOPUP);
  EXPECT_EQ(v.EVENT_JIGSAW_PIECE_REQUIREMENT, "15_30_45_60_75_90");
  EXPECT_EQ(v.EVENT_DURATION, 7);
  EXPECT_FALSE(v.EVENT_ENABLED);
  EXPECT_TRUE(v.META_GIFT_ENABLED);
  EXPECT_FALSE(v.META_WHEELOFFORTUNE_ENABLED);
  EXPECT_FALSE(v.GP_PROGRESSION_SMOOTH_ENABLED);
  EXPECT_FALSE(v.GP_OBSTACLES_COLORED_ENABLED);
  EXPECT_EQ(v.RATING_POPUP_FREQUENCY_LEVEL, 8);
  EXPECT_EQ(v.RATING_POPUP_MIN_LEVEL, 4);
  EXPECT_FALSE(v.ADS_IS_BEFORE_LEVEL_REWARDS);
  EXPECT_EQ(v.ADS_RV_TO_IS_COOLDOWN, 35.0);
  EXPECT_EQ(v.ADS_IS_MIN_LEVEL, 3);
  EXPECT_EQ(v.ADS_IS_FREQUENCY_LEVELS, 2);
  EXPECT_EQ(v.ADS_IS_FREQUENCY_SECONDS, 25.0);
}

// A source built empty and one made from the setting "none" must behave alike.
TEST(DVR, NoRemoteConfigurationGivesEveryDefault) {
  ExpectDefaults(DVR::Read(RemoteConfigSource{}));
  engine::LogCapture log;
  const RemoteConfigSource none = RemoteConfigSource::FromSetting("none", "no-such-content-folder");
  EXPECT_EQ(none.Count(), 0u);
  EXPECT_TRUE(log.Entries().empty());  // "none" reads no file and complains about none
  ExpectDefaults(DVR::Read(none));
}

// Checks the table of keys itself: its size, a few fixed positions, and that the first letter of
// each key agrees with its declared type.
TEST(DVR, ReadsEveryKeyOnceInTableOrder) {
  const auto& keys = DVR::Keys();
  ASSERT_EQ(keys.size(), 24u);
  EXPECT_EQ(keys.front().key, "I_VIP_POPUP_FREQUENCY_SECONDS");
  EXPECT_EQ(keys[10].key, "S_EVENT_JIGSAW_PIECE_REQUIREMENT");
  EXPECT_EQ(keys.back().key, "F_ADS_IS_FREQUENCY_SECONDS");
  for (const RemoteKey& k : keys) {
    SCOPED_TRACE(k.key);
    const char prefix = k.key[0];
    // I, B and S stand for integer, boolean and string; a key with another first letter has to be
    // a Float.
    const RemoteValueType expected = prefix == 'I'   ? RemoteValueType::Integer
                                     : prefix == 'B' ? RemoteValueType::Boolean
                                     : prefix == 'S' ? RemoteValueType::String
                                                     : RemoteValueType::Float;
    EXPECT_EQ(k.type, expected);
    EXPECT_EQ(k.key[1], '_');
  }
}

TEST_F(RemoteConfigFiles, FileOverridesSomeKeysAndTheRestKeepDefaults) {
  // Five of the 24 keys are given, one or more of each type; the checks below also sample two keys
  // left out.
  const fs::path file = Write("remote.json", R"({
    "I_ADS_IS_MIN_LEVEL": 5,
    "B_EVENT_ENABLED": true,
    "S_EVENT_JIGSAW_PIECE_REQUIREMENT": "10_20",
    "F_ADS_IS_FREQUENCY_SECONDS": 12.5,
    "F_ADS_RV_TO_IS_COOLDOWN": 40
  })");
  // Opened before the load, so that a complaint made while reading the file would be caught.
  engine::LogCapture log;
  const RemoteConfigSource source = RemoteConfigSource::FromFile(file);
  EXPECT_TRUE(log.Entries().empty());
  const DVR v = DVR::Read(source);
  EXPECT_EQ(v.ADS_IS_MIN_LEVEL, 5);
  EXPECT_TRUE(v.EVENT_ENABLED);
  EXPECT_EQ(v.EVENT_JIGSAW_PIECE_REQUIREMENT, "10_20");
  EXPECT_EQ(v.ADS_IS_FREQUENCY_SECONDS, 12.5);
  EXPECT_EQ(v.ADS_RV_TO_IS_COOLDOWN, 40.0);  // a whole number is a number
  EXPECT_EQ(v.ADS_IS_FREQUENCY_LEVELS, 2);
  EXPECT_TRUE(v.META_GIFT_ENABLED);
}

TEST_F(RemoteConfigFiles, RejectedValuesAreReportedAndKeepTheirDefaults) {
  // No value is converted to fit its key: a fraction or a quoted "9" is no integer, 1 is no
  // boolean and true is no number. 18446744073709551615 is a whole number but exceeds a signed
  // 64-bit integer, so it is refused too, not wrapped to -1.
  const fs::path file = Write("remote.json", R"({
    "I_ADS_IS_MIN_LEVEL": 4.5,
    "I_EVENT_DURATION": "9",
    "B_EVENT_ENABLED": 1,
    "S_EVENT_JIGSAW_PIECE_REQUIREMENT": 15,
    "F_ADS_IS_FREQUENCY_SECONDS": true,
    "I_RATING_POPUP_MIN_LEVEL": 18446744073709551615,
    "I_NOT_A_KEY": 3,
    "I_VIP_POPUP_MIN_LEVEL": 2
  })");
  engine::LogCapture log;
  const DVR v = DVR::Read(RemoteConfigSource::FromFile(file));
  EXPECT_EQ(v.ADS_IS_MIN_LEVEL, 3);
  EXPECT_EQ(v.EVENT_DURATION, 7);
  EXPECT_FALSE(v.EVENT_ENABLED);
  EXPECT_EQ(v.EVENT_JIGSAW_PIECE_REQUIREMENT, "15_30_45_60_75_90");
  EXPECT_EQ(v.ADS_IS_FREQUENCY_SECONDS, 25.0);
  EXPECT_EQ(v.RATING_POPUP_MIN_LEVEL, 4);
  EXPECT_EQ(v.VIP_POPUP_MIN_LEVEL, 2);  // good keys beside bad ones still apply
  // Six values of the wrong type or range plus one unknown key; the eighth entry is good and logs
  // nothing.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 7u);
  for (const char* key : {"I_ADS_IS_MIN_LEVEL", "I_EVENT_DURATION", "B_EVENT_ENABLED", "S_EVENT_JIGSAW_PIECE_REQUIREMENT",
                          "F_ADS_IS_FREQUENCY_SECONDS", "I_RATING_POPUP_MIN_LEVEL", "I_NOT_A_KEY"}) {
    // Each warning names both the file and the key, so whoever edits the file can find the entry.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, fmt::format("{}: key \"{}\"", file.string(), key))) << key;
  }
  EXPECT_TRUE(log.Contains("expected an integer, found number 4.5"));
  EXPECT_TRUE(log.Contains("\"I_NOT_A_KEY\" is not a remote value of this game"));
}

TEST_F(RemoteConfigFiles, UnreadableFilesFallBackToDefaultsWithAWarning) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    const char* reported;
  };
  const Case cases[] = {
      {"missing.json", nullptr, "cannot be read"},
      {"broken.json", "{\"I_ADS_IS_MIN_LEVEL\": 5,", "not valid JSON"},
      {"list.json", "[1, 2]", "expected an object of key to value, found array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With no text the path is only composed, never written, so the load meets a file that does
    // not exist.
    const fs::path file = c.text ? Write(c.name, c.text) : dir / c.name;
    engine::LogCapture log;
    const RemoteConfigSource source = RemoteConfigSource::FromFile(file);
    EXPECT_EQ(source.Count(), 0u);
    ExpectDefaults(DVR::Read(source));
    // One warning for the whole file, not one per key that fell back. It is an ASSERT because the
    // checks below read that warning.
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(log.Contains(c.reported));
    if (c.text) {
      EXPECT_TRUE(fs::exists(file));  // never touched
    }
  }
}

TEST_F(RemoteConfigFiles, EmptySettingReadsTheShippedFileOfTheContentFolder) {
  Write("remote-config.json", R"({"I_EVENT_DURATION": 3})");
  EXPECT_EQ(DVR::Read(RemoteConfigSource::FromSetting("", dir)).EVENT_DURATION, 3);
  // A setting that is a path wins over the shipped file, which still lies in the same folder with
  // 3 as its value.
  const fs::path other = Write("other.json", R"({"I_EVENT_DURATION": 11})");
  EXPECT_EQ(DVR::Read(RemoteConfigSource::FromSetting(other.string(), dir)).EVENT_DURATION, 11);
}

TEST(RemoteConfigSource, ShippedValuesAreAllAccepted) {
  engine::LogCapture log;
  // Uses the real content folder of the source tree, so a bad edit to the shipped file fails here.
  const RemoteConfigSource shipped = RemoteConfigSource::FromSetting("", fs::path(SKATELINE_SOURCE_DIR) / "content");
  EXPECT_TRUE(log.Entries().empty());
  // Adding a key to the table without giving it a value in the shipped file breaks this equality.
  EXPECT_EQ(shipped.Count(), DVR::Keys().size());
}

TEST_F(RemoteConfigFiles, ValuesAreFixedFromTheirFirstRead) {
  DynamicVariable::SetSource(std::make_shared<RemoteConfigSource>(
      RemoteConfigSource::FromFile(Write("first.json", R"({"I_EVENT_DURATION": 21})"))));
  // Kept for comparison instead of expecting 21, because the values may already have been fixed by
  // an earlier read in the same process.
  const int64_t first = DVR::Values().EVENT_DURATION;
  // The service answers differently afterwards: the session keeps what it read.
  DynamicVariable::SetSource(std::make_shared<RemoteConfigSource>(
      RemoteConfigSource::FromFile(Write("later.json", R"({"I_EVENT_DURATION": 22})"))));
  EXPECT_EQ(DVR::Values().EVENT_DURATION, first);
  // The same object is returned each time, not an equal copy.
  EXPECT_EQ(&DVR::Values(), &DVR::Values());
  // The source is shared by the whole process, so the one backed by this test's file is taken out
  // again.
  DynamicVariable::SetSource(nullptr);
}

}  // namespace
