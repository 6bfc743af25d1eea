#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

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

// Runs `skateline sim` on its scratch data folder (in memory), as a tester would.
Result Scratch(const std::string& args) { return RunSkateline("--remote-config none sim " + args); }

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
      {"--from 0 --to 2", "--from must be a level from 1 to 1000000, not 0"},
      // Past the last level the level number would overflow and the run never end.
      {"--from 2147483647 --to 2147483647", "--from must be a level from 1 to 1000000, not 2147483647"},
      {"--from 1 --to 1000001", "--to must be a level from 1 to 1000000, not 1000001"},
      {"--from 3 --to 2", "--to (2) must not be less than --from (3)"},
      {"--from 1 --to 1 --bot clever", "--bot must be skilled, novice, idle or random, not \"clever\""},
      {"--from 1 --to 1 --revive maybe", "--revive must be watch or decline, not \"maybe\""},
      {"", "give --frames N, or --from A --to B"},
      {"--from 1 --to 2 --shard 0/3", "--shard must be K/N with 1 <= K <= N (like 2/8), not \"0/3\""},
      {"--from 1 --to 2 --shard 4/3", "not \"4/3\""},
      {"--from 1 --to 2 --shard 2of3", "not \"2of3\""},
      {"--from 1 --to 2 --jobs 0", "--jobs must be 1 or more, not 0"},
      {"--from 1 --to 2 --jobs 2", "--jobs 2 needs the scratch data folder"},
      {"--frames 10 --jobs 2", "--jobs and --shard share out levels: give them with --from A --to B"},
      {"--from 1 --to 2 --progress sometimes", "--progress must be auto, always or never, not \"sometimes\""},
      {"--endless --seconds 0", "--seconds must be above 0 and at most a day (86400), not 0"},
      {"--endless --seconds 10 --level 0", "--level must be a level from 1 to 1000000, not 0"},
      {"--endless --seconds 10 --from 1 --to 2", "--endless plays one run"},
      {"--from 1 --to 2 --seconds 10", "--seconds is the length of an endless run: give it with --endless"},
  };
  for (const auto& c : cases) {
    const Result r = Sim(c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
  }
}

// What only the picture reads (the camera rig, pose and leg IK, trails, particles, HUD and screen
// animations) changes no row of 200 levels played by the skilled bot, revives watched (30 levels
// under the sanitizers, where 200 would take minutes).
TEST(SimCommand, PresentationChangesNoRowOf200Levels) {
#ifdef SKATELINE_SANITIZED_PROGRAM
  constexpr int kLevels = 30;
#else
  constexpr int kLevels = 200;
#endif
  const std::string levels = "--from 1 --to " + std::to_string(kLevels) + " --revive watch --json --jobs 2";
  const Result off = Scratch(levels);
  ASSERT_EQ(off.code, 0) << off.err;
  const Result on = Scratch(levels + " --presentation");
  ASSERT_EQ(on.code, 0) << on.err;
  EXPECT_EQ(std::count(off.out.begin(), off.out.end(), '\n'), kLevels);
  EXPECT_EQ(on.out, off.out);
}

// Worker processes print what one process prints, byte for byte, and shards of a run
// together play every level of it once: shard K of N takes every N-th level from A+K-1.
TEST(SimCommand, WorkersAndShardsPlayTheLevelsOfOneProcess) {
  const std::string levels = "--from 3 --to 10 --bot random --revive decline --json";
  const Result one = Scratch(levels + " --jobs 1");
  ASSERT_EQ(one.code, 0) << one.err;
  const Result three = Scratch(levels + " --jobs 3");
  ASSERT_EQ(three.code, 0) << three.err;
  EXPECT_EQ(three.out, one.out);

  std::map<int, std::string> rows;
  for (int k = 1; k <= 3; ++k) {
    const Result shard = Scratch(levels + " --shard " + std::to_string(k) + "/3");
    ASSERT_EQ(shard.code, 0) << shard.err;
    int expected = 3 + k - 1;
    size_t start = 0;
    for (size_t end; (end = shard.out.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string row = shard.out.substr(start, end + 1 - start);
      const int level = nlohmann::json::parse(row).at("level");
      EXPECT_EQ(level, expected) << "shard " << k;
      expected += 3;
      rows[level] = row;
    }
  }
  std::string together;
  for (const auto& [level, row] : rows) together += row;
  EXPECT_EQ(together, one.out);
}

// With the skilled bot the session's pacing (interstitials, offers) comes into play: those fields
// follow each worker's session, every field of the level's own play stays the same.
TEST(SimCommand, WorkersPlayEveryLevelAsOneProcessDoes) {
  const std::string levels = "--from 1 --to 12 --json";
  const Result one = Scratch(levels + " --jobs 1");
  ASSERT_EQ(one.code, 0) << one.err;
  const Result four = Scratch(levels + " --jobs 4");
  ASSERT_EQ(four.code, 0) << four.err;
  auto play = [](const std::string& out) {
    std::vector<nlohmann::json> rows;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
      nlohmann::json row = nlohmann::json::parse(out.substr(start, end - start));
      for (const char* session : {"offer", "interstitial", "noAdsOffer"}) row.erase(session);
      rows.push_back(row);
    }
    return rows;
  };
  const auto a = play(one.out), b = play(four.out);
  ASSERT_EQ(a.size(), 12u);
  ASSERT_EQ(b.size(), a.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(b[i], a[i]) << "level " << i + 1;
}

// A level that does not end stops the run right after its row, with workers as in one
// process: the rows of levels after it are not printed, though other workers played them.
TEST(SimCommand, WorkersStopWhereOneProcessStops) {
  // A hero that never steers, revived at every death (a content copy that allows that many
  // revives), never ends a level.
  const std::filesystem::path content =
      std::filesystem::temp_directory_path() / ("skateline-endless-revives-" + std::to_string(::getpid()));
  std::filesystem::remove_all(content);
  std::filesystem::copy(std::filesystem::path(SKATELINE_SOURCE_DIR) / "content", content,
                        std::filesystem::copy_options::recursive);
  {
    const std::filesystem::path file = content / "Settings" / "game.assets.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string from = "\"MaxRevivesPerRun\", \"kind\": \"IntVariable\", \"defaultValue\": 1}";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "\"MaxRevivesPerRun\", \"kind\": \"IntVariable\", \"defaultValue\": 1000000}");
    std::ofstream(file) << text;
  }
  const std::string levels = "--content '" + content.string() + "' --from 1 --to 4 --bot idle --revive watch --json";
  const Result one = Scratch(levels + " --jobs 1");
  EXPECT_EQ(one.code, 1);
  EXPECT_NE(one.err.find("level 1 did not end"), std::string::npos) << one.err;
  const Result three = Scratch(levels + " --jobs 3");
  EXPECT_EQ(three.code, 1);
  EXPECT_NE(three.err.find("level 1 did not end"), std::string::npos) << three.err;
  EXPECT_EQ(three.out, one.out);
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 1);
  std::filesystem::remove_all(content);
}

// The bar goes to stderr only, and never changes a row; the game's log lines (a worker's
// too) still reach stderr, above the bar.
TEST(SimCommand, ProgressBarGoesToStderrOnly) {
  const Result quiet = Scratch("--from 1 --to 2 --bot idle --jobs 1 --progress never");
  EXPECT_EQ(quiet.err.find("/2 levels"), std::string::npos) << quiet.err;
  for (const char* jobs : {"1", "2"}) {
    // Debug lines (--verbose) are written above the bar, not through it.
    const Result shown = Scratch(std::string("--verbose --from 1 --to 2 --bot idle --progress always --jobs ") + jobs);
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(shown.out, quiet.out) << jobs;
    EXPECT_NE(shown.err.find("2/2 levels"), std::string::npos) << shown.err;
    EXPECT_NE(shown.err.find("First Scene Loaded"), std::string::npos) << shown.err;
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
  // One process: offers and ad pacing follow the run's history, which workers would split.
  const Result watched = RunSkateline("--remote-config none --ads watch sim --from 1 --to 6 --json --jobs 1");
  const Result closed = RunSkateline("--remote-config none --ads close --store ok sim --from 1 --to 6 --json --jobs 1");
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

// Ten minutes of an endless run, entered from the tournament panel: the skilled bot rides it
// all, and the run's distance is the player's tournament score afterwards (the game's own
// update of it, as the player goes home). The same bytes every run.
TEST(SimCommand, TheSkilledBotRidesTenMinutesOfAnEndlessRun) {
  const Result a = Scratch("--endless --seconds 600 --json");
  ASSERT_EQ(a.code, 0) << a.err;
  const nlohmann::json row = nlohmann::json::parse(a.out);
  EXPECT_EQ(row["outcome"], "rode");
  EXPECT_GE(row["seconds"].get<double>(), 600.0);
  EXPECT_TRUE(row["deaths"].empty()) << a.out;
  // About 3 units a second at level 5's speed; every segment ridden is counted once.
  EXPECT_GT(row["distance"].get<int>(), 1500);
  EXPECT_GT(row["segments"].get<int>(), 150);
  EXPECT_EQ(row["score"], row["distance"]);
  // The gems picked up are paid into the account as the player goes home.
  EXPECT_GT(row["gems"].get<int>(), 0);
  EXPECT_EQ(row["gemsPaid"], row["gems"]);
  EXPECT_EQ(Scratch("--endless --seconds 600 --json").out, a.out);
  // The milestone strip, the arches and the rest of what is drawn change nothing of the run.
  EXPECT_EQ(Scratch("--endless --seconds 60 --json --presentation").out, Scratch("--endless --seconds 60 --json").out);
}

// A hero that never steers falls; declining the revive ends the run, which still scores.
TEST(SimCommand, AnEndlessRunThatFallsStillScoresItsDistance) {
  const Result r = Scratch("--endless --seconds 120 --bot idle --revive decline --json");
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json row = nlohmann::json::parse(r.out);
  EXPECT_EQ(row["outcome"], "fell");
  EXPECT_EQ(row["deaths"].size(), 1u);
  EXPECT_GT(row["distance"].get<int>(), 0);
  EXPECT_EQ(row["score"], row["distance"]);
  EXPECT_EQ(row["gemsPaid"], row["gems"]);
}

