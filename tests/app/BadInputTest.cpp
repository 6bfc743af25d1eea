// Bad input from outside the program - broken content, wrong command lines - ends in one
// clear message naming what was wrong and exit code 2: never a crash, a hang, or a game
// that starts without what the content forgot.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/prefs/DataFolderLock.h"
#include "tests/app/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content with one text replaced in one file.
struct BrokenContent {
  fs::path root = fs::temp_directory_path() / ("skateline-bad-" + std::to_string(::getpid()));
  fs::path content = root / "content";
  BrokenContent() {
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::copy(fs::path(SKATELINE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  }
  ~BrokenContent() { fs::remove_all(root); }
  bool Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(content / file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    std::ofstream(content / file, std::ios::trunc) << text;
    return true;
  }
  std::string Args() const {
    return "--remote-config none --content '" + content.string() + "' --data-dir '" + (root / "data").string() + "' ";
  }
};

struct ContentCase {
  const char* file;
  const char* from;
  const char* to;
  const char* message;  // what stderr must hold besides the file's name
};

const ContentCase kContentCases[] = {
    // A number beyond the double range aborted the program.
    {"Settings/game.assets.json", "\"defaultValue\": 1,", "\"defaultValue\": 1e999,", "expected valid JSON (number overflow"},
    // A hero graph that is no graph aborted it too.
    {"flow/hero.json", "\"type\": \"fsm\"", "\"type\": \"machine\"", "unknown graph type \"machine\""},
    // Runaway sizes: each grew memory without end.
    {"catalogue/level-length.json", "\"value\": 4,", "\"value\": 1000000,", "field \"value\": expected a whole number from 1 to 100"},
    {"templates/gemrush-flat-lines.json", "\"every\": 0.8,", "\"every\": 1e-6,", "field \"pieces[1].every\": expected at most 500 pieces"},
    {"templates/straight-rails-single.json", "   40\n  ]", "   1e308\n  ]", "field \"path[1][2]\": expected a number within"},
    {"templates/straight-rails-single.json", "   40\n  ]", "   5000\n  ]", "field \"path[1]\": expected coordinates from -2000 to 2000"},
    // Names that refer to nothing failed each level (or showed nothing) instead of stopping start-up.
    {"catalogue/kinds.json", "\"template\": \"straight-hazards-cones\"", "\"template\": \"no-such-template\"",
     "field \"template\": expected the name of a segment template, found \"no-such-template\""},
    {"catalogue/features.json", "\"unlock-preview-jumps\"", "\"unlock-preview-nope\"",
     "field \"unlockedObject3DPreviewPrefab\": expected the name of a segment template"},
    {"gde_data.json", "\"RepresentationPrefab\": \"Skates_Common_SingleWheel_01_Look\"", "\"RepresentationPrefab\": \"Skates_Nope\"",
     "field \"RepresentationPrefab\": expected the name of a look asset, found \"Skates_Nope\""},
    {"templates/straight-rails-double.json", "\"sound\": \"RailsCleared\"", "\"sound\": \"RailsClearedd\"",
     "field \"pieces[8] (sensor).does.sound\": expected the name of a SoundGroup asset, found \"RailsClearedd\""},
    {"templates/straight-hazards-barriers.json", "\"haptic\": \"Success\"", "\"haptic\": \"Buzz\"",
     "passed.haptic\": expected one of Selection, Success"},
    // A milestone card would show a bare term; spacing bounds the wrong way round never give a corner.
    {"tournament/tournament.assets.json", "\"milestoneName\": \"Milestones/Gold\"", "\"milestoneName\": \"Gold\"",
     "field \"milestoneName\": expected a term of the localization table with a translation in English, found \"Gold\""},
    {"levels/generators.json", "\"maxSegmentsBetweenCorners\": 5", "\"maxSegmentsBetweenCorners\": 1",
     "field \"endlessSequences[0].maxSegmentsBetweenCorners\": expected a segment count from minSegmentsBetweenCorners"},
};

TEST(BadContent, EachIsRefusedAtStartUpNamingTheFileAndTheField) {
  for (const ContentCase& c : kContentCases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.to);
    BrokenContent broken;
    ASSERT_TRUE(broken.Replace(c.file, c.from, c.to));
    const ProgramRun r = RunSkateline(broken.Args() + "sim --from 1 --to 1");
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;  // no level was played
    const std::string name = fs::path(c.file).filename().string();
    const size_t line = r.err.find("sim: ");
    ASSERT_NE(line, std::string::npos) << r.err;
    const std::string message = r.err.substr(line, r.err.find('\n', line) - line);
    EXPECT_NE(message.find(name), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

TEST(BadContent, EveryCommandThatLoadsContentEndsWithExitCodeTwo) {
  BrokenContent broken;
  ASSERT_TRUE(broken.Replace("Settings/game.assets.json", "\"defaultValue\": 1,", "\"defaultValue\": 1e999,"));
  const std::string out = (broken.root / "shot.png").string();
  const fs::path script = broken.root / "one-frame.skl";
  std::ofstream(script) << "frames 1\n";
  const std::string commands[] = {"sim --frames 5", "play", "shot --screen MainMenu --out '" + out + "'",
                                  "levels --from 1 --to 1 --load", "script '" + script.string() + "'", "shop list",
                                  "rewards --picker DailyReward --draws 1"};
  for (const std::string& command : commands) {
    const ProgramRun r = RunSkateline(broken.Args() + command, false, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(r.code, 2) << command << "\n" << r.err;
    EXPECT_NE(r.err.find("game.assets.json: expected valid JSON"), std::string::npos) << command << "\n" << r.err;
  }
}

TEST(BadCommandLine, IsRefusedWithAShortExactMessage) {
  const struct {
    std::string args;
    std::string message;
  } cases[] = {
      {"random --seed 1 --range nan 1 3", "random: --range: MIN \"nan\" is not a finite number within +-3.40282e+38\n"},
      {"random --seed 1 --range 0 1e39 3", "random: --range: MAX \"1e39\" is not a finite number within +-3.40282e+38\n"},
      {"random --seed 1 --range 0.5 x 3", "random: --range: MAX \"x\" is not a number\n"},
      {"random --seed 1 --raw -5", "random: --raw must be a whole number from 0 to 9223372036854775807, not \"-5\"\n"},
      {"random --seed 1 --unit 99999999999999999999",
       "random: --unit must be a whole number from 0 to 9223372036854775807, not \"99999999999999999999\"\n"},
      // The check of a positive number printed the largest double, all 309 digits of it.
      {"demo --frames 0", "demo: --frames must be 1 or more, not 0\n"},
      {"shot --screen MainMenu --out /no/such/folder/x.png", "shot: cannot write --out \"/no/such/folder/x.png\": there is no folder /no/such/folder\n"},
      {"shot --screen MainMenu --out /tmp", "shot: cannot write --out \"/tmp\": it is a folder\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun r = RunSkateline("--remote-config none " + c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_EQ(r.err, c.message) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
  // A value beyond the 32-bit range was parsed as a float and came out as infinity.
  const ProgramRun wide = RunSkateline("random --seed 1 --range -1e30 1e30 2");
  EXPECT_EQ(wide.code, 0) << wide.err;
  EXPECT_EQ(wide.out.find("inf"), std::string::npos) << wide.out;
  // Parse errors of the command line end like every other bad input.
  EXPECT_EQ(RunSkateline("sim --no-such-option").code, 2);
}

// A data folder another game plays on is refused by every command that saves into it (exit 1,
// the folder named); a run kept in memory has no folder and takes no lock, wherever it runs.
TEST(DataFolderInUse, IsRefusedByEveryCommandThatSavesAndScratchRunsTakeNoLock) {
  BrokenContent game;  // the shipped content, unbroken, and a data folder of its own
  engine::DataFolderLock held(game.root / "data");
  const fs::path script = game.root / "one-frame.skl";
  std::ofstream(script) << "frames 1\n";
  const std::string commands[] = {"sim --frames 2", "sim --from 1 --to 1", "script '" + script.string() + "'",
                                  "shop list"};
  for (const std::string& command : commands) {
    const ProgramRun r = RunSkateline(game.Args() + command);
    EXPECT_EQ(r.code, 1) << command << "\n" << r.err;
    EXPECT_NE(r.err.find("is in use by another running game"), std::string::npos) << command << "\n" << r.err;
    EXPECT_TRUE(r.out.empty()) << command << "\n" << r.out;
  }
  // Without --data-dir the run is in memory: a lock held on the folder it runs in is no matter,
  // and nothing is written there.
  const fs::path here = game.root / "scratch";
  fs::create_directories(here);
  const fs::path was = fs::current_path();
  fs::current_path(here);
  ProgramRun scratch;
  {
    engine::DataFolderLock lock(here);
    scratch = RunSkateline("--remote-config none sim --from 1 --to 1");
  }
  fs::current_path(was);
  EXPECT_EQ(scratch.code, 0) << scratch.err;
  EXPECT_NE(scratch.out.find("level 1: complete"), std::string::npos) << scratch.out;
  for (const auto& entry : fs::directory_iterator(here))
    EXPECT_EQ(entry.path().filename(), engine::DataFolderLock::kFileName) << "a scratch run wrote " << entry.path();
}

// A file option that names something other than a regular file is never read.
TEST(BadCommandLine, ARemoteConfigThatIsNoFileIsNotRead) {
  const ProgramRun r = RunSkateline("--remote-config /dev/zero sim --frames 2", true);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("/dev/zero: cannot be read (not a regular file); built-in defaults apply"), std::string::npos) << r.out;
}

}  // namespace
