/*
 * Tests the preference store against real files in a temporary folder. The usual pattern is to
 * write through one store, flush or close it, then open a second store on the same folder, which
 * can only know what reached the disk. Failures are provoked either by planting bad files before a
 * store opens or by telling AtomicFile to fail at a chosen step of the save. LogCapture then shows
 * what was reported, and the files themselves show what survived. The last test stands apart and
 * checks how the default data folder is chosen from environment variables.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SaveFailures.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;
using engine::testing_support::TempFolder;

namespace {

struct PreferenceStoreTest : testing::Test {
  TempFolder folder;
  std::filesystem::path File() const { return folder / "prefs.json"; }
  // The injected failure is static state, so it would carry over into the next test's saves if a
  // test left it set.
  void TearDown() override { AtomicFile::FailAtForTesting(AtomicFile::Step::None); }
};

// Floats are compared by bit pattern because == calls -0.0f and 0.0f equal and never finds a NaN
// equal to itself.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

}  // namespace

TEST_F(PreferenceStoreTest, HelloWorld) {
  {
    PreferenceStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("inGameSettings.soundEnabled"));
    // The fallback is returned without being stored: the count at the end is 2, made up of the two
    // Set calls.
    EXPECT_EQ(store.GetInt("inGameSettings.soundEnabled", 1), 1);
    store.SetInt("inGameSettings.soundEnabled", 0);
    store.SetString("player.name", "Ada");
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore again(folder.Path());  // the next run of the game
  EXPECT_EQ(again.GetInt("inGameSettings.soundEnabled", 1), 0);
  EXPECT_EQ(again.GetString("player.name"), "Ada");
  EXPECT_EQ(again.Count(), 2u);
}

TEST_F(PreferenceStoreTest, FloatsAndTextRoundTripExactly) {
  // The list covers signed zero, the smallest normal and denormal values, both extremes,
  // infinities and NaNs. The literal 16777217.0f is 2^24 + 1, which a float cannot hold, so it is
  // already 16777216 before it is stored.
  const float floats[] = {0.1f,
                          1.0f / 3.0f,
                          -0.0f,
                          FLT_MIN,
                          std::numeric_limits<float>::denorm_min(),
                          FLT_MAX,
                          -FLT_MAX,
                          16777217.0f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::bit_cast<float>(0x7fc00001u),  // a NaN with a payload
                          std::bit_cast<float>(0xffc00000u)};
  // The explicit length 10 keeps the text after the NUL (3 + 1 + 6 characters); without it the
  // string would end at "nul".
  const std::string texts[] = {"", "plain", "quote \" backslash \\ tab \t newline \n", "\xC3\xA9t\xC3\xA9 \xE2\x9C\x93",
                               std::string("nul\0inside", 10)};
  {
    PreferenceStore store(folder.Path());
    for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat(fmt::format("f{}", i), floats[i]);
    for (size_t i = 0; i < std::size(texts); ++i) store.SetString(fmt::format("t{}", i), texts[i]);
    store.SetInt("min", std::numeric_limits<int>::min());
    store.SetInt("max", std::numeric_limits<int>::max());
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore again(folder.Path());
  for (size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(Bits(again.GetFloat(fmt::format("f{}", i))), Bits(floats[i])) << "float #" << i;
  for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(again.GetString(fmt::format("t{}", i)), texts[i]);
  EXPECT_EQ(again.GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(again.GetInt("max"), std::numeric_limits<int>::max());
}

TEST_F(PreferenceStoreTest, KindsAreDistinct) {
  PreferenceStore store(folder.Path());
  store.SetInt("i", 7);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "12");
  // Reading an entry as another kind gives the caller's fallback; nothing is converted, not even
  // the int 7 to a float.
  EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetString("f", "d"), "d");
  EXPECT_EQ(store.GetInt("s", -1), -1);  // text that looks like a number is still text
  EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
  EXPECT_TRUE(store.HasKey("s"));

  store.SetFloat("i", 1.5f);  // a write of another kind replaces the entry
  EXPECT_EQ(store.GetInt("i", -1), -1);
  EXPECT_EQ(store.GetFloat("i"), 1.5f);
  ASSERT_TRUE(store.Flush());
  PreferenceStore again(folder.Path());
  EXPECT_EQ(again.GetInt("i", -1), -1);
  EXPECT_EQ(again.GetFloat("i"), 1.5f);
}

TEST_F(PreferenceStoreTest, DeletesPersist) {
  {
    PreferenceStore store(folder.Path());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("a");
    // Deleting a missing key is harmless and does not stop the following flush from succeeding.
    store.DeleteKey("never-there");
    ASSERT_TRUE(store.Flush());
  }
  {
    PreferenceStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore store(folder.Path());
  EXPECT_EQ(store.Count(), 0u);
}

// There is no Flush here: the temporary store dies at the end of its statement, and its destructor
// does the saving. The second temporary then reads the value from disk.
TEST_F(PreferenceStoreTest, PendingChangesAreSavedWhenTheStoreCloses) {
  { PreferenceStore(folder.Path()).SetInt("level", 12); }
  EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("level"), 12);
}

TEST_F(PreferenceStoreTest, WritingAnUnchangedValueDoesNotRewriteTheFile) {
  PreferenceStore store(folder.Path());
  store.SetFloat("volume", 0.5f);
  ASSERT_TRUE(store.Flush());
  // With the file gone, its reappearance is the sign that a flush wrote something. Setting 0.5
  // again must not bring it back, while 0.25 must.
  std::filesystem::remove(File());
  store.SetFloat("volume", 0.5f);
  ASSERT_TRUE(store.Flush());
  EXPECT_FALSE(std::filesystem::exists(File()));
  store.SetFloat("volume", 0.25f);
  ASSERT_TRUE(store.Flush());
  EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(PreferenceStoreTest, AWriteInterruptedBeforeTheRenameLeavesThePreviousFileWhole) {
  {
    PreferenceStore store(folder.Path());
    store.SetInt("coins", 100);
    ASSERT_TRUE(store.Flush());
  }
  const std::string previous = TempFolder::ReadText(File());
  // A crash mid-write leaves a partial temporary file behind (of a process that is gone).
  const std::filesystem::path stale = File().string() + ".tmp-999999999-0";
  // The text is cut off in the middle of a key, so loading it by mistake would fail to parse and
  // log an error.
  TempFolder::WriteText(stale, "{\"version\": 1, \"entr");

  LogCapture log;
  PreferenceStore store(folder.Path());
  EXPECT_EQ(store.GetInt("coins"), 100);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // Opening the store cleans up the leftover, not only ignores it.
  EXPECT_FALSE(std::filesystem::exists(stale));

  // Each round sets a new value, 100 plus the step's number, and fails at a later point of the
  // save. The file must keep its old text with 100 every time, while the store holds the newest
  // value. Rename is number 4, so 104 is what the flush after the loop saves.
  for (auto step : {AtomicFile::Step::Open, AtomicFile::Step::Write, AtomicFile::Step::Sync, AtomicFile::Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    log.Clear();
    AtomicFile::FailAtForTesting(step);
    store.SetInt("coins", 100 + static_cast<int>(step));
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
    EXPECT_EQ(TempFolder::ReadText(File()), previous);
  }
  AtomicFile::FailAtForTesting(AtomicFile::Step::None);
  EXPECT_TRUE(store.Flush());  // the change stayed pending and is saved now
  EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("coins"), 104);
  // None of the four failed saves may leave its temporary file behind.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsFromDefaults) {
  // The reason is a fragment expected in the logged line, so the rest of the wording may change
  // freely.
  struct Case {
    std::string contents;
    const char* reason;
  };
  using namespace std::string_literals;
  // Cases range from broken JSON to valid JSON of the wrong shape. The s suffix on the NUL case
  // keeps the trailing zero bytes: the object before them is 15 bytes long, hence offset 15. 1e999
  // is too large even for a double and fails in the parser, while 1e300 parses but exceeds the
  // float maximum of about 3.4e38. 4294967296 is 2^32, one past the largest unsigned 32-bit value.
  const Case cases[] = {
      {"", "not valid JSON"},
      // The parser stopped at a NUL byte and took the rest for the end of the text.
      {"{\"entries\": {}}\0\0\0"s, "a NUL byte at offset 15"},
      {"{\"entries\": {\"v\": {\"float\": 1e999}}}", "number overflow"},
      {"{\"entries\": {\"a\": {\"int\": 1}}", "not valid JSON"},
      {"[1, 2]", "\"entries\" object"},
      {"{\"version\": 1}", "\"entries\" object"},
      {"{\"version\": 9, \"entries\": {}}", "unknown version 9"},
      {"{\"entries\": {\"coins\": 5}}", "entry \"coins\""},
      {"{\"entries\": {\"coins\": {\"int\": \"5\"}}}", "\"int\" must be a whole number"},
      {"{\"entries\": {\"coins\": {\"int\": 1.5}}}", "\"int\" must be a whole number"},
      {"{\"entries\": {\"coins\": {\"int\": 4294967296}}}", "outside the 32-bit range"},
      {"{\"entries\": {\"v\": {\"float\": 1e300}}}", "outside the float range"},
      {"{\"entries\": {\"v\": {\"float\": \"loud\"}}}", "hex bit pattern"},
      {"{\"entries\": {\"v\": {\"int\": 1, \"text\": \"x\"}}}", "exactly one of"},
      {"{\"entries\": {\"v\": {\"bool\": true}}}", "unknown kind \"bool\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents.c_str());
    // A folder per case keeps the count of moved files at exactly one.
    TempFolder local;
    const auto file = local / "prefs.json";
    TempFolder::WriteText(file, c.contents);

    LogCapture log;
    PreferenceStore store(local.Path());
    EXPECT_EQ(store.Count(), 0u);
    // Must be an ASSERT, since front() below needs at least one entry.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& line = log.Entries().front().text;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;

    auto aside = local.FilesStartingWith("prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The timestamp varies, so only the length is compared: 19 characters of prefix and 15 of date
    // and time.
    EXPECT_EQ(aside[0].size(), std::string("prefs.json.corrupt-YYYYMMDD-HHMMSS").size()) << aside[0];
    // The moved file keeps the original bytes, so the player's data can still be recovered by
    // hand.
    EXPECT_EQ(TempFolder::ReadText(local / aside[0]), c.contents);
    EXPECT_NE(line.find(aside[0]), std::string::npos) << line;

    // After the bad file is out of the way, the store saves normally under the usual name.
    store.SetInt("coins", 3);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(local.Path()).GetInt("coins"), 3);
  }
}

TEST_F(PreferenceStoreTest, AFileAboveTheSizeLimitIsMovedAsideUnread) {
  {
    std::ofstream(File()) << "{";
  }
  std::filesystem::resize_file(File(), 100u << 20);  // sparse: nothing is written, reading it would cost 100 MB
  LogCapture log;
  PreferenceStore store(folder.Path());
  EXPECT_EQ(store.Count(), 0u);
  // 100 << 20 is 104857600 bytes, 25 times the limit of 4194304.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "104857600 bytes, more than the limit of 4194304 bytes"));
  EXPECT_EQ(folder.FilesStartingWith("prefs.json.corrupt-").size(), 1u);
}

// Someone who can write in the data folder plants a link where a temporary file would go.
TEST_F(PreferenceStoreTest, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
  TempFolder::WriteText(folder / "victim", "keep me");
  // A save that opened this name and followed the link would replace the text of "victim".
  std::filesystem::create_symlink(folder / "victim", folder / "prefs.json.tmp");
  PreferenceStore store(folder.Path());
  store.SetInt("coins", 7);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(TempFolder::ReadText(folder / "victim"), "keep me");
  EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("coins"), 7);
}

TEST_F(PreferenceStoreTest, RepeatedSaveFailuresAreLoggedOncePerKindAndAllCounted) {
  // The failure counts are static and shared by the whole process, so earlier tests may have added
  // to them.
  SaveFailures::Reset();
  PreferenceStore store(folder.Path());
  LogCapture log;
  // Two kinds of failure, twice each: four are counted, but only the first of each kind is logged.
  // First() keeps the earliest message, which is the rename.
  for (auto step : {AtomicFile::Step::Rename, AtomicFile::Step::Rename, AtomicFile::Step::Open, AtomicFile::Step::Open}) {
    AtomicFile::FailAtForTesting(step);
    store.SetInt("coins", store.GetInt("coins") + 1);
    EXPECT_FALSE(store.Flush());
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_EQ(SaveFailures::Count(), 4);
  EXPECT_NE(SaveFailures::First().find("rename failed"), std::string::npos) << SaveFailures::First();
  SaveFailures::Reset();
}

TEST_F(PreferenceStoreTest, AMovedAsideFileIsNeverOverwritten) {
  LogCapture log;
  for (const char* junk : {"first junk", "second junk", "third junk"}) {
    TempFolder::WriteText(File(), junk);
    // Opening the store is enough to move the junk aside, which frees the name for the next round.
    PreferenceStore store(folder.Path());
  }
  auto aside = folder.FilesStartingWith("prefs.json.corrupt-");
  ASSERT_EQ(aside.size(), 3u);  // same second: a numbered name instead of the taken one
  std::vector<std::string> kept;
  for (const auto& name : aside) kept.push_back(TempFolder::ReadText(folder / name));
  // The folder listing need not follow the order of writing, so the contents are sorted before
  // comparing.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first junk", "second junk", "third junk"}));
}

TEST_F(PreferenceStoreTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  TempFolder::WriteText(File(), "{\"entries\": {\"coins\": 5");
  // Set before the store is constructed, because the move is attempted while loading.
  AtomicFile::FailAtForTesting(AtomicFile::Step::MoveAside);
  LogCapture log;
  PreferenceStore store(folder.Path());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not move"));
  store.SetInt("coins", 1);
  // The bad file is still in place and is the only copy of its data, so the flush fails instead of
  // replacing it.
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(TempFolder::ReadText(File()), "{\"entries\": {\"coins\": 5");
}

TEST_F(PreferenceStoreTest, AnUnwritableFolderIsReportedAsAFailure) {
  // A regular file cannot contain a folder, so creating "blocker/data" fails whatever the user's
  // permissions are.
  TempFolder::WriteText(folder / "blocker", "a file where the data folder should be");
  LogCapture log;
  PreferenceStore store(folder / "blocker" / "data");
  store.SetInt("coins", 1);
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "blocker" / "data" / "prefs.json").string()));
  EXPECT_EQ(store.GetInt("coins"), 1);  // still there for the rest of the run
}

TEST_F(PreferenceStoreTest, ADataFolderRemovedWhileRunningIsMadeAgainOnTheNextSave) {
  // The folder "data" does not exist yet either; the first save has to succeed from there too.
  PreferenceStore store(folder / "data");
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Flush());
  std::filesystem::remove_all(folder / "data");
  store.SetInt("coins", 2);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(PreferenceStore(folder / "data").GetInt("coins"), 2);
}

TEST_F(PreferenceStoreTest, RefusesTextThatIsNotUtf8) {
  PreferenceStore store(folder.Path());
  store.SetString("name", "Ada");
  LogCapture log;
  // C3 announces a two-byte character, but 28 is not a continuation byte. The refused write leaves
  // the old value in place, and the next line shows that keys are checked as well.
  store.SetString("name", "\xC3\x28");
  store.SetInt("\xFF", 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_EQ(store.GetString("name"), "Ada");
  EXPECT_EQ(store.Count(), 1u);
  EXPECT_TRUE(store.Flush());
}

TEST_F(PreferenceStoreTest, CurrentIsAnInMemoryStoreUntilOneIsSet) {
  PreferenceStore& memory = PreferenceStore::Current();
  memory.SetInt("session", 1);
  // With no file behind it, a flush has nothing to write and still reports success.
  EXPECT_TRUE(memory.Flush());
  EXPECT_TRUE(memory.FilePath().empty());
  // The in-memory store is shared and outlives this test, so the key is removed again.
  memory.DeleteAll();
  {
    PreferenceStore store(folder.Path());
    // SetCurrent takes a plain pointer to a local store; closing that store puts the in-memory one
    // back.
    PreferenceStore::SetCurrent(&store);
    EXPECT_EQ(&PreferenceStore::Current(), &store);
  }
  EXPECT_EQ(&PreferenceStore::Current(), &memory);  // a closed store is never reached again
}

TEST(DefaultDataDir, FollowsTheEnvironment) {
  struct Case {
    const char* dataDir;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // The game's own variable wins and is used as it stands; the other two get a subfolder appended.
  // An empty value counts as unset, and a relative XDG path is skipped in favour of HOME. A null
  // pointer means the variable is absent.
  const Case cases[] = {
      {"/srv/save", "/x", "/home/u", "/srv/save"},
      {"", "/x", "/home/u", "/x/skateline"},
      {nullptr, "/x", "/home/u", "/x/skateline"},
      {nullptr, "", "/home/u", "/home/u/.local/share/skateline"},
      {nullptr, "relative/dir", "/home/u", "/home/u/.local/share/skateline"},
      {nullptr, nullptr, "/home/u", "/home/u/.local/share/skateline"},
  };
  // Copies the text, because a later setenv may invalidate the pointer from getenv, and keeps
  // unset distinct from empty.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto dataDir = saved("SKATELINE_DATA_DIR"), xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  auto put = [](const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  };
  for (const Case& c : cases) {
    put("SKATELINE_DATA_DIR", c.dataDir);
    put("XDG_DATA_HOME", c.xdg);
    put("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), std::filesystem::path(c.expected));
  }
  // The environment belongs to the whole process, so it is put back. The loop uses EXPECT, which
  // does not return early, so a failed case still gets here.
  put("SKATELINE_DATA_DIR", dataDir ? dataDir->c_str() : nullptr);
  put("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
  put("HOME", home ? home->c_str() : nullptr);
}
