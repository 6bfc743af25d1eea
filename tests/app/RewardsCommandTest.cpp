#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"

namespace {

ProgramRun Rewards(const std::string& args) { return RunSkateline("--remote-config none rewards " + args); }

// The shipped pickers, as an unknown name lists them.
std::vector<std::string> ShippedPickers() {
  const ProgramRun r = RunSkateline("--remote-config none rewards --picker none-such --draws 1", true);
  EXPECT_EQ(r.code, 2);
  const std::string marker = "the pickers are: ";
  const size_t at = r.out.find(marker);
  EXPECT_NE(at, std::string::npos) << r.out;
  std::vector<std::string> names;
  if (at == std::string::npos) return names;
  std::stringstream list(r.out.substr(at + marker.size(), r.out.find('\n', at) - at - marker.size()));
  for (std::string name; std::getline(list >> std::ws, name, ',');) names.push_back(name);
  return names;
}

}  // namespace

// 100000 draws of every shipped picker come within 1% of the share the weights give, and
// always give something; with every item owned, no shop item comes up and the picker falls
// back to its other rewards, still by their weights.
TEST(RewardsCommand, EveryShippedPickerFollowsItsWeights) {
  const std::vector<std::string> pickers = ShippedPickers();
  ASSERT_FALSE(pickers.empty());
  for (const std::string& picker : pickers) {
    for (const char* ownAll : {"", " --own-all"}) {
      SCOPED_TRACE(picker + ownAll);
      // The fallback has fewer outcomes; a fifth of the draws still holds it within 1%.
      const int draws = *ownAll ? 20000 : 100000;
      const ProgramRun r = Rewards("--picker " + picker + " --draws " + std::to_string(draws) + " --seed 3 --json" + ownAll);
      ASSERT_EQ(r.code, 0);
      const nlohmann::json out = nlohmann::json::parse(r.out);
      EXPECT_EQ(out["draws"], draws);
      int64_t counted = 0;
      for (const nlohmann::json& row : out["rewards"]) {
        const std::string name = row["reward"];
        counted += row["count"].get<int64_t>();
        EXPECT_NE(name, "(nothing)");
        EXPECT_NEAR(row["share"].get<double>(), row["expected"].get<double>(), 0.01) << name;
        if (*ownAll) {
          EXPECT_EQ(name.find("RandomShopItem"), std::string::npos) << name;
        }
      }
      EXPECT_EQ(counted, draws);
    }
  }
}

TEST(RewardsCommand, PrintsATableAndTheSameDrawsForTheSameSeed) {
  const ProgramRun a = Rewards("--picker GiftBoxPicker --draws 500 --seed 9");
  ASSERT_EQ(a.code, 0);
  EXPECT_EQ(a.out.rfind("picker GiftBoxPicker: 500 draws, seed 9\n", 0), 0u) << a.out;
  EXPECT_NE(a.out.find("Reward (Gems : 60)"), std::string::npos);
  EXPECT_EQ(a.out, Rewards("--picker GiftBoxPicker --draws 500 --seed 9").out);
  EXPECT_NE(Rewards("--picker GiftBoxPicker --draws -3").code, 0) << "a negative count is refused";
}
