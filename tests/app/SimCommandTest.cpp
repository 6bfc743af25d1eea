#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using Result = ProgramRun;

// Runs `skateline sim` over a fresh data folder (so no saved level leaks in) and returns what it printed.
Result Sim(const std::string& args) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("skateline-sim-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  Result r = RunSkateline("--remote-config none --data-dir '" + data.string() + "' sim " + args);
  std::filesystem::remove_all(data);
  return r;
}

}  // namespace

// Each level is played from the main menu and reported once, with every field, the same on every run.
TEST(SimCommand, PlaysEachLevelOnceAndRepeatsItsOutputExactly) {
  const Result a = Sim("--from 1 --to 3 --bot idle --revive decline --json");
  ASSERT_EQ(a.code, 0) << a.err;
  int expected = 1;
  size_t start = 0;
  for (size_t end; (end = a.out.find('\n', start)) != std::string::npos; start = end + 1) {
    const nlohmann::json level = nlohmann::json::parse(a.out.substr(start, end - start));
    EXPECT_EQ(level.at("level"), expected++);
    for (const char* field : {"outcome", "deaths", "revives", "seconds", "gems", "multiplier", "gemsPaid"})
      EXPECT_TRUE(level.contains(field)) << field;
    // A declined revive never brings the hero back, and a failed level names where the hero died.
    EXPECT_EQ(level.at("revives"), 0);
    if (level.at("outcome") == "failed") {
      EXPECT_FALSE(level.at("deaths").empty());
    }
  }
  EXPECT_EQ(expected, 4);
  EXPECT_EQ(Sim("--from 1 --to 3 --bot idle --revive decline --json").out, a.out);
}

// A player who steers well gets through the first forty levels without a revive.
TEST(SimCommand, TheSkilledBotCompletesTheFirstFortyLevels) {
  const Result r = Sim("--from 1 --to 40 --bot skilled --revive decline --json");
  ASSERT_EQ(r.code, 0) << r.err;
  int levels = 0;
  size_t start = 0;
  for (size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1) {
    const nlohmann::json level = nlohmann::json::parse(r.out.substr(start, end - start));
    ++levels;
    EXPECT_EQ(level.at("outcome"), "complete") << level.dump();
    // Claiming pays the run's gems into the account.
    EXPECT_EQ(level.at("gemsPaid"), level.at("gems")) << level.dump();
  }
  EXPECT_EQ(levels, 40);
}

// A watched ad brings the hero back, and the revive is counted.
TEST(SimCommand, WatchedAdRevivesTheHero) {
  const Result r = Sim("--from 1 --to 1 --bot idle --revive watch --json");
  ASSERT_FALSE(r.out.empty()) << r.err;
  const nlohmann::json level = nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
  EXPECT_GT(level.at("revives").get<int>(), 0);
}

TEST(SimCommand, RefusesBadValuesNamingThem) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--from 0 --to 2", "--from must be a level from 1 to 1000000, not 0"},
      // Past the last level the level number would overflow and the run never end.
      {"--from 2147483647 --to 2147483647", "--from must be a level from 1 to 1000000, not 2147483647"},
      {"--from 1 --to 1000001", "--to must be a level from 1 to 1000000, not 1000001"},
      {"--from 3 --to 2", "--to (2) must not be less than --from (3)"},
      {"--from 1 --to 1 --bot clever", "--bot must be skilled, idle or random, not \"clever\""},
      {"--from 1 --to 1 --revive maybe", "--revive must be watch or decline, not \"maybe\""},
      {"", "give --frames N, or --from A --to B"},
  };
  for (const auto& c : cases) {
    const Result r = Sim(c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
  }
}
