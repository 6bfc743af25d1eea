/*
 * Runs the program as a child process and judges it by its exit code and printed text alone. The
 * first group drives the random and levels commands, comparing repeated runs byte for byte or
 * parsing the JSON rows, with stdout kept apart from stderr. The later group runs the game
 * commands with both streams merged into `out`, against a private copy of the content folder that
 * SimFolders makes and removes. Several of those tests damage one file in the copy before the run,
 * then expect exit code 2 and a message that says where the fault is.
 */
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using Result = ProgramRun;

// Runs the program with `args` (stderr dropped) and returns stdout and the exit code.
Result RunProgram(const std::string& args) { return RunSkateline("--remote-config none " + args); }

// The literal outputs pin the generator itself: a change to the algorithm or to the number
// formatting fails here even if it repeats perfectly from run to run.
TEST(RandomCommand, PrintsTheSeededDrawsTheSameEveryRun) {
  EXPECT_EQ(RunProgram("random --seed 0 --raw 3").out, "1559595546\n1755192844\n1649316166\n");
  // The lowest 32-bit seed has no positive counterpart in an int, so it catches seeding code that
  // mishandles the sign.
  EXPECT_EQ(RunProgram("random --seed -2147483648 --unit 2").out, "0.72624326996795985\n0.81732535959096875\n");
  EXPECT_EQ(RunProgram("random --seed 42 --range 0 10 5").out, "6\n1\n1\n5\n1\n");
  // One bound written with a decimal point is enough to get fractional draws; the whole-number
  // bounds above give integers.
  EXPECT_EQ(RunProgram("random --seed 7 --range -5.0 5 2").out, "-1.16779542\n3.71255684\n");
  // The second range spans every int, so its width does not fit in a signed 32-bit value.
  for (const char* args : {"random --seed 9 --raw 500", "random --seed 9 --range -2147483648 2147483647 50"}) {
    const Result a = RunProgram(args), b = RunProgram(args);
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(a.out, b.out) << args;
  }
}

TEST(LevelsCommand, PrintsTheSameBytesEveryRun) {
  for (const char* args : {"levels --from 1 --to 40", "levels --from 1 --to 40 --seed 12345 --json"}) {
    const Result a = RunProgram(args), b = RunProgram(args);
    EXPECT_EQ(a.code, 0) << args;
    EXPECT_FALSE(a.out.empty());
    EXPECT_EQ(a.out, b.out) << args;
  }
  const std::string json = RunProgram("levels --from 2 --to 3 --json").out;
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the output begins with this text.
  EXPECT_EQ(json.rfind("{\"level\": 2, \"length\": ", 0), 0u) << json;
  EXPECT_NE(json.find("\n{\"level\": 3, "), std::string::npos);
  EXPECT_NE(json.find("\"kinds\": [\""), std::string::npos);
  EXPECT_NE(json.find("\"templates\": [\""), std::string::npos);
  // A level is the same whichever range it is printed in.
  const std::string alone = RunProgram("levels --from 3 --to 3 --json").out;
  EXPECT_NE(json.find(alone), std::string::npos);
}

TEST(LevelsCommand, LoadsEachLevelThroughTheLoaderTheSameEveryRun) {
  const Result a = RunProgram("levels --from 1 --to 6 --load --json"), b = RunProgram("levels --from 1 --to 6 --load --json");
  ASSERT_EQ(a.code, 0);
  EXPECT_EQ(a.out, b.out);
  for (const char* field : {"\"pathLength\": ", "\"gems\": ", "\"hearts\": ", "\"keySegment\": ", "\"theme\": ", "\"waterLevel\": "})
    EXPECT_NE(a.out.find(field), std::string::npos) << field;
  // Level 2 carries a key, on its last segment (after the run-up and three tutorial ones).
  EXPECT_NE(a.out.find("\"keySegment\": 4"), std::string::npos) << a.out;
}

// The endless path winds around its centre point: 500 segments in, at any level from the
// tournament's on, no segment ends more than 800 world units from it (the README's bound), and
// only the few segments around the rider are alive at once.
TEST(LevelsCommand, EndlessPathStaysNearItsCentre) {
  for (const char* args : {"--level 5", "--level 21 --seed 23", "--level 40 --seed 7"}) {
    const Result r = RunProgram(std::string("levels --endless --segments 500 --json ") + args);
    ASSERT_EQ(r.code, 0) << args << ": " << r.err;
    // One JSON value per line; text after the last newline would not be parsed.
    std::vector<nlohmann::json> rows;
    size_t start = 0;
    for (size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
      rows.push_back(nlohmann::json::parse(r.out.substr(start, end - start)));
    // 500 segment rows plus the closing summary row.
    ASSERT_EQ(rows.size(), 501u) << args;
    const nlohmann::json& summary = rows.back();
    EXPECT_EQ(summary["segments"], 500);
    EXPECT_LE(summary["farthest"].get<double>(), 800.0) << args;
    EXPECT_LE(summary["mostLive"].get<int>(), 14) << args;
    int corners = 0, left = 0;
    // The bound leaves out the summary, which has no segment fields to read.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
      EXPECT_EQ(rows[i]["index"], static_cast<int>(i));
      // A segment's kind may be null, and reading null as a string would throw, so it counts as an
      // empty name.
      const std::string kind = rows[i]["kind"].is_null() ? "" : rows[i]["kind"].get<std::string>();
      if (kind.find("Corner") != std::string::npos) ++corners;
      // The comparison adds 1 for a template with "left" in its name and 0 otherwise.
      left += rows[i]["template"].get<std::string>().find("left") != std::string::npos;
    }
    // It turns both ways, every few segments.
    EXPECT_GT(corners, 60) << args;
    EXPECT_GT(left, 10) << args;
    // Leaves room for turns the other way: with 61 corners, from 11 to 50 may be left ones.
    EXPECT_LT(left, corners - 10) << args;
  }
  EXPECT_EQ(RunProgram("levels --endless --segments 500 --json").out,
            RunProgram("levels --endless --segments 500 --json").out);
}

TEST(TesterCommands, WrongValuesFailWithoutOutput) {
  // Covers reversed, out-of-range and non-numeric values, options that exclude each other and
  // missing ones. The seed 2147483648 is one past the largest 32-bit int.
  for (const char* args : {"levels --from 5 --to 4", "levels --from 0 --to 4", "levels --from x --to 4",
                           "levels --endless --segments 0", "levels --endless --from 1 --to 2 --segments 5",
                           "levels --from 1 --to 2 --segments 5", "levels",
                           "random --seed 2147483648", "random --seed 1 --range 5 3 1", "random --seed 1 --range 1 2 -1",
                           "random --seed 1 --range a 2 1", "random --seed 1 --raw 2 --unit 2", "random --raw 2"}) {
    const Result r = RunProgram(args);
    EXPECT_NE(r.code, 0) << args;
    // Stdout may hold the usage hint, but no partial results.
    EXPECT_TRUE(r.out.empty() || r.out.find("Run with --help") != std::string::npos) << args << ": " << r.out;
  }
}

}  // namespace

namespace {

// Runs the program and returns stdout and stderr together.
Result RunWithErrors(const std::string& args) { return RunSkateline("--remote-config none " + args, true); }

// Gives one test its own content and data folders. The process id and test name in the path keep
// tests running in parallel apart. Create it inside a test body, since current_test_info() is null
// elsewhere.
struct SimFolders {
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("skateline-sim-" + std::to_string(::getpid()) + "-" +
                                testing::UnitTest::GetInstance()->current_test_info()->name());
  // Both paths are built from `root`, so they must stay declared after it: members are initialised
  // in declaration order.
  std::filesystem::path content = root / "content", data = root / "data";
  SimFolders() {
    std::filesystem::remove_all(root);
    // This also creates `root`, which has to exist before the copy, because copying a directory
    // does not create missing parents.
    std::filesystem::create_directories(data);
    std::filesystem::copy(std::filesystem::path(SKATELINE_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
  }
  // Runs on an early return from a failed ASSERT too, so no copy is left behind.
  ~SimFolders() { std::filesystem::remove_all(root); }
  // Ends with a space so that callers can append the command directly.
  std::string Args() const { return "--content '" + content.string() + "' --data-dir '" + data.string() + "' "; }
};

}  // namespace

TEST(SimCommand, RunsFromTheSplashToTheMainMenu) {
  SimFolders f;
  const Result r = RunWithErrors(f.Args() + "sim --frames 120");
  EXPECT_EQ(r.code, 0) << r.out;
  // Each line is searched for on its own, so their order in the log is not checked.
  for (const char* line : {"frame 1: scene SplashScreen loaded", "Main: (start) -> Start Services",
                           "privacy consent accepted", "Main: Start Services -> Prepare Next Level Seed",
                           "Main: Level Ready -> Main Menu", "scene SplashScreen unloaded", "120 frames run"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(RunWithErrors(f.Args() + "sim --frames 0").code, 2);
}

TEST(SimCommand, RefusesABrokenGraphNamingTheGraphTheNodeAndTheName) {
  SimFolders f;
  const auto graph = f.content / "flow" / "Main.json";
  std::ifstream in(graph);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string from = "\"task\": \"Brackle.LevelUp\"";
  // Stops here if the content no longer has this text; replacing at npos would throw instead.
  ASSERT_NE(text.find(from), std::string::npos);
  text.replace(text.find(from), from.size(), "\"task\": \"Brackle.LevelUpp\"");
  // The temporary stream closes at the end of the statement, so the file is fully written before
  // the program starts.
  std::ofstream(graph) << text;
  const Result r = RunWithErrors(f.Args() + "sim --frames 10");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("Main.json"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Claim Gems"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Brackle.LevelUpp"), std::string::npos) << r.out;
}

TEST(SimCommand, RefusesBrokenContentNamingTheFileTheAssetAndTheField) {
  struct Case {
    const char* from;
    const char* to;
    const char* expected;
  };
  // A wrong type and a dangling name, each reported with where it is.
  for (Case c : {Case{"\"levelType\": \"Obstacles\"", "\"levelType\": 7", "levels.assets.json: asset \"Level01\", field \"levelType\""},
                 Case{"\"themes\": \"AllThemes\"", "\"themes\": \"NoSuchThemes\"", "\"NoSuchThemes\""}}) {
    // Made afresh for each case, so the second one does not inherit the first one's damage.
    SimFolders f;
    const auto file = f.content / "levels" / "levels.assets.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    std::ofstream(file) << text;
    const Result r = RunWithErrors(f.Args() + "sim --frames 5");
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
    // A completed run reports its frame count, so the absence of this text shows the content was
    // refused before the run finished.
    EXPECT_EQ(r.out.find("frames run"), std::string::npos) << r.out;
  }
}

// An item data file that cannot be read stops each game command with its name, not a crash.
TEST(GameCommands, RefuseUnreadableItemDataNamingTheFile) {
  SimFolders f;
  // Opening the stream truncates the file, leaving only this fragment; both commands then read the
  // same damaged copy.
  std::ofstream(f.content / "gde_data.json") << "{ not json";
  for (const char* command : {"sim --frames 5", "shot --screen MainMenu --out '/dev/null'"}) {
    const Result r = RunWithErrors(f.Args() + command);
    EXPECT_EQ(r.code, 2) << command << "\n" << r.out;
    EXPECT_NE(r.out.find("gde_data.json"), std::string::npos) << command << "\n" << r.out;
  }
}
