// `skateline console --run ...`: the debug commands run headless on the real game, each
// line echoed with its answer, the changes saved in the data folder, and the exit code
// telling a refused line (2) from a command that broke (1).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/ProgramRun.h"

namespace {

struct ConsoleCommand : testing::Test {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-console-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::remove_all(data); }
  void TearDown() override { std::filesystem::remove_all(data); }
  ProgramRun Console(const std::string& lines) {
    return RunSkateline("--remote-config none --data-dir '" + data.string() + "' console " + lines);
  }
};

}  // namespace

TEST_F(ConsoleCommand, RunsEachLineAndKeepsWhatItChanged) {
  ProgramRun r = Console("--run 'SetLevel 12' --run 'SetEmeralds 300' --run 'SetLanguage \"Spanish\"'");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "> SetLevel 12\nlevel 12\n> SetEmeralds 300\nemeralds 300\n> SetLanguage \"Spanish\"\nlanguage Spanish\n");
  // The next start finds them saved: one level up from 12.
  r = Console("--run LevelUp");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "> LevelUp\nlevel 13\n");
}

TEST_F(ConsoleCommand, StopsAtTheFirstRefusedOrBrokenLine) {
  struct Case {
    const char* lines;
    int code;
    const char* error;
  };
  const Case cases[] = {
      {"--run 'SetKeys 5' --run 'SetLevel 0' --run 'SetKeys 9'", 2, "SetLevel refused: levels count from 1, got 0"},
      {"--run 'SetBalance -1'", 2, "SetBalance refused: a balance cannot be negative"},
      {"--run 'SetKeys many'", 2, "argument \"balance\" must be an int, got \"many\""},
      {"--run Teleport", 2, "Unknown command \"Teleport\""},
      {"--run ForceException --run 'SetKeys 9'", 1, "ForceException failed: test exception please ignore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    ProgramRun r = Console(c.lines);
    EXPECT_EQ(r.code, c.code);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("SetKeys 9"), std::string::npos) << "a line after the failed one ran";
  }
}
