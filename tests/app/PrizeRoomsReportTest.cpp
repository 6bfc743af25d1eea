/*
 * Plays a script through the program, then reads back two files from its data folder: the
 * analytics log, one JSON object per line, and the saved preferences. Adding up the log per
 * currency must give the balances in the preferences. The same check runs once for each script
 * listed at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Each prize room's script, played in a data folder of its own: what the analytics log
// reports as gained and spent adds up to the saved balances, crashes and all.
struct PrizeRoomsReport : testing::TestWithParam<const char*> {
  const fs::path dir = fs::temp_directory_path() / ("skateline-prize-report-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_P(PrizeRoomsReport, ResourceEventsAddUpToTheBalances) {
  const fs::path script = fs::path(SKATELINE_SOURCE_DIR) / "tests" / "scripts" / GetParam();
  const ProgramRun r = RunSkateline("--remote-config none --data-dir '" + dir.string() + "' script '" + script.string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;

  std::map<std::string, double> reported;
  std::ifstream log(dir / "analytics.jsonl");
  for (std::string line; std::getline(log, line);) {
    const nlohmann::json e = nlohmann::json::parse(line);
    const std::string flow = e.value("flow", "");
    if (flow != "Source" && flow != "Sink") continue;
    // Amounts count up for a Source and down for a Sink: 50 gained and 20 spent leave 30. A
    // currency seen for the first time starts at 0.
    reported[e.at("currency").get<std::string>()] += (flow == "Source" ? 1 : -1) * e.at("amount").get<double>();
  }
  const nlohmann::json prefs = nlohmann::json::parse(std::ifstream(dir / "prefs.json"));
  const std::map<std::string, std::string> keys = {
      {"Gems", "balance.gems"}, {"Emeralds", "balance.emeralds"}, {"Keys", "balance.keys"}};
  for (const auto& [currency, key] : keys) {
    const auto& entries = prefs.at("entries");
    // A balance with no saved entry counts as 0, which matches a currency the log does not
    // mention.
    const double saved = entries.contains(key) ? entries.at(key).at("float").get<double>() : 0.0;
    EXPECT_DOUBLE_EQ(reported[currency], saved) << currency;
  }
  // With an empty log and no saved balances the comparisons above would all pass as 0 against 0;
  // this demands that gems were really gained.
  EXPECT_GT(reported["Gems"], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, PrizeRoomsReport,
                         testing::Values("chest_room_keys_and_crash.skl", "wheel_four_spins_and_crash.skl",
                                         "gift_offer_for_an_ad.skl"));
