/*
 * Writes short scripts to a file, runs them with the program's `script` command and checks the
 * exit code and the output. A script that is refused for a bad line ends with 1, a bad option or
 * unreadable file with 2, and a completed script with 0. The tests cover the check of the lines
 * before the start, the clock set from outside, and pictures taken around a restart.
 */
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A script file and a data folder of the test's own.
struct ScriptCommand : testing::Test {
  // Set when the fixture is built, so the path is ready before SetUp runs.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("skateline-script-cmd-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir / "data"); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Puts the globals before the command name and hands env to the run. The script file is
  // overwritten by each call and stays until TearDown, so a test can run it again by its path.
  ProgramRun Script(const std::string& text, const std::string& globals = "", const std::string& env = "") {
    std::ofstream(dir / "t.skl") << text;
    return RunSkateline(globals + " --remote-config none --data-dir '" + (dir / "data").string() + "' script '" +
                            (dir / "t.skl").string() + "'",
                        false, env);
  }
};

}  // namespace

TEST_F(ScriptCommand, ABadLineFailsBeforeTheGameStartsNamingTheLine) {
  const ProgramRun r = Script("frames 1\nexpect balance Gems = 0\nfly away\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("t.skl:3: fly away: no command \"fly\""), std::string::npos) << r.err;
  // This text on stderr is taken as the sign that the game has started, so it must not appear.
  EXPECT_EQ(r.err.find("Item data tables"), std::string::npos) << "the game started: " << r.err;
}

TEST_F(ScriptCommand, NowStartsTheClockFromTheOptionOrTheEnvironment) {
  // The second check shows that the clock moves with the game: 19:59:00 plus 60 seconds is
  // 20:00:00.
  const std::string script = "expect clock = 2027-02-14T19:59:00\nwait 60\nexpect clock = 2027-02-14T20:00:00\n";
  const ProgramRun option = Script(script, "--now 2027-02-14T19:59:00");
  EXPECT_EQ(option.code, 0) << option.err;
  const ProgramRun env = Script(script, "", "SKATELINE_NOW=2027-02-14T19:59:00");
  EXPECT_EQ(env.code, 0) << env.err;
  // The common options after the command work as well.
  const ProgramRun after = RunSkateline("script '" + (dir / "t.skl").string() + "' --now 2027-02-14T19:59:00 " +
                                        "--remote-config none --data-dir '" + (dir / "data").string() + "'");
  EXPECT_EQ(after.code, 0) << after.err;
}

TEST_F(ScriptCommand, BadInputIsNamedAndExitsWithTwo) {
  const ProgramRun badNow = Script("frames 1\n", "--now 2027-02-30T10:00");
  EXPECT_EQ(badNow.code, 2);
  EXPECT_NE(badNow.err.find("--now (or SKATELINE_NOW) must be a local date and time like 2027-02-14T19:59:00, not "
                            "\"2027-02-30T10:00\""),
            std::string::npos)
      << badNow.err;
  const ProgramRun missing = RunSkateline("script '" + (dir / "none.skl").string() + "'");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

// Pictures come from the offscreen view of the game running now, before and after a restart.
TEST_F(ScriptCommand, ShotsPictureTheGameAcrossARestart) {
  const std::string first = (dir / "first.png").string(), second = (dir / "second.png").string();
  // Any sanitizer options already set are kept and only the leak check is turned off. The drivers
  // do without a display and a sound device.
  const ProgramRun r = Script("frames 10\nshot " + first + "\nrestart\nframes 10\nshot " + second + "\n", "",
                              "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" SDL_VIDEODRIVER=offscreen "
                              "SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, first + "\n" + second + "\n");
  for (const std::string& path : {first, second}) {
    std::ifstream png(path, std::ios::binary);
    // Zero-filled, so a missing or short file fails the comparison. The letters PNG are bytes 1 to
    // 3 of the file, after one byte that is not text.
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << path;
  }
}
