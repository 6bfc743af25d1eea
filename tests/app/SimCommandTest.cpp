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

// --ads is a global option: it decides every advertisement, over the bot's own choice.
TEST(SimCommand, TheAdsOptionDecidesWhatTheReviveVideoDoes) {
  for (const char* ads : {"fail", "close", "none"}) {
    const Result r = RunSkateline(std::string("--remote-config none --ads ") + ads +
                                  " sim --from 1 --to 1 --bot idle --revive watch --json");
    ASSERT_FALSE(r.out.empty()) << ads << ": " << r.err;
    const nlohmann::json level = nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
    EXPECT_EQ(level.at("revives").get<int>(), 0) << ads;
    EXPECT_EQ(level.at("outcome"), "failed") << ads;
  }
  const Result bad = RunSkateline("--ads sometimes sim --from 1 --to 1");
  EXPECT_NE(bad.err.find("--ads"), std::string::npos) << bad.err;
}

TEST(SimCommand, RefusesBadValuesNamingThem) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--from 0 --to 2", "--from must be a level of 1 or more"},
      {"--from 3 --to 2", "--to (2) must not be less than --from (3)"},
      {"--from 1 --to 1 --bot clever", "--bot must be skilled, novice, idle or random, not \"clever\""},
      {"--from 1 --to 1 --revive maybe", "--revive must be watch or decline, not \"maybe\""},
      {"", "give --frames N, or --from A --to B"},
  };
  for (const auto& c : cases) {
    const Result r = Sim(c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
  }
}

namespace {

std::vector<nlohmann::json> Levels(const std::string& out) {
  std::vector<nlohmann::json> levels;
  size_t at = 0;
  while (at < out.size()) {
    const size_t end = out.find('\n', at);
    levels.push_back(nlohmann::json::parse(out.substr(at, end - at)));
    at = end == std::string::npos ? out.size() : end + 1;
  }
  return levels;
}

}  // namespace

// A watched offer ad multiplies exactly what a closed one pays; the offers follow their pacing;
// owning no-ads ends the no-ads offer and the interstitials.
TEST(SimCommand, TheLevelEndReportsOffersAdsAndUnlocks) {
  const Result watched = RunSkateline("--remote-config none --ads watch sim --from 1 --to 6 --json");
  const Result closed = RunSkateline("--remote-config none --ads close --store ok sim --from 1 --to 6 --json");
  ASSERT_FALSE(watched.out.empty()) << watched.err;
  ASSERT_FALSE(closed.out.empty()) << closed.err;
  const auto w = Levels(watched.out), c = Levels(closed.out);
  ASSERT_EQ(w.size(), 6u);
  ASSERT_EQ(c.size(), 6u);
  std::string offers;
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(w[i].at("offerAccepted").get<bool>()) << i;
    EXPECT_FALSE(c[i].at("offerAccepted").get<bool>()) << i;
    const long paid = w[i].at("gemsPaid").get<long>(), plain = c[i].at("gemsPaid").get<long>();
    EXPECT_TRUE(paid == plain * 2 || paid == plain * 3) << "level " << i + 1 << ": " << paid << " vs " << plain;
    EXPECT_EQ(w[i].at("offer"), "normal") << "accepting every offer holds the special back";
    offers += c[i].at("offer").get<std::string>()[0];
    EXPECT_EQ(c[i].at("noAdsOffer").get<bool>(), i == 3) << "offered at level 4, then owned";
    if (i >= 3) {
      EXPECT_FALSE(c[i].at("interstitial").get<bool>()) << "no-ads is owned from level 4";
    }
  }
  // Obstacle levels 1, 2 and 4 share an offer: its third level of the day is forced special.
  EXPECT_EQ(offers.substr(0, 4), "nnns");
  EXPECT_TRUE(c[2].at("interstitial").get<bool>());
  EXPECT_EQ(w[0].at("unlocked"), nlohmann::json({"Jumps", "Bumps"}));
  EXPECT_EQ(w[2].at("unlocked"), nlohmann::json({"Rails"}));
}
