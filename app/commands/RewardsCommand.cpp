// `skateline rewards --picker NAME --draws N [--seed S] [--json] [--own-all]`: draws from
// a reward picker of the shipped content and prints how often each reward came up beside
// the share its weights give, for a designer tuning a picker. The saved game is not
// touched: the draws see the shipped ownership of shop items (--own-all: every item owned,
// to see what a picker falls back to).
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Command.h"
#include "app/GameBoot.h"
#include "app/ScratchDataDir.h"
#include "engine/itemdata/ItemDataTables.h"
#include "game/core/SeedBasedRandomizer.h"
#include "game/economy/rewards/RewardOdds.h"
#include "game/economy/rewards/RewardPicker.h"
#include "game/shop/GDEShopItemData.h"

namespace {

struct RewardsOptions {
  std::string picker;
  int64_t draws = 0;
  int32_t seed = 1;
  bool json = false;
  bool ownAll = false;
};

struct Row {
  int64_t count = 0;
  double expected = 0.0;
};

int RunRewards(const RewardsOptions& o) {
  app::ScratchDataDir data;
  std::unique_ptr<Orvn::GameBootstrap> boot = app::BootGame("rewards", data);
  if (!boot) return app::BootFailure();
  const std::vector<Orvn::RewardPicker*> pickers = boot->registry().FindAll<Orvn::RewardPicker>();
  Orvn::RewardPicker* picker = boot->registry().Find<Orvn::RewardPicker>(o.picker);
  if (!picker) {
    std::string names;
    for (const Orvn::RewardPicker* p : pickers) names += (names.empty() ? "" : ", ") + p->name();
    fmt::print(stderr, "rewards: there is no picker named \"{}\"; the pickers are: {}\n", o.picker, names);
    return 2;
  }
  if (o.ownAll) {
    engine::ItemDataTables& tables = engine::ItemDataTables::Current();
    for (const std::string& key : tables.KeysOfSchema(Orvn::GDEShopItemData::kSchema))
      Orvn::GDEShopItemData(key, tables).SetIsPurchased(true);
  }
  std::map<std::string, Row> rows;
  for (const auto& [name, share] : Orvn::RewardOdds::Expected(*picker)) rows[name].expected = share;
  SeedBasedRandomizer randomizer(o.seed);
  for (int64_t i = 0; i < o.draws; ++i) ++rows[Orvn::RewardOdds::OutcomeName(picker->PickReward(nullptr, &randomizer))].count;

  const double draws = static_cast<double>(o.draws);
  if (o.json) {
    nlohmann::json out{{"picker", picker->name()}, {"draws", o.draws}, {"seed", o.seed}, {"rewards", nlohmann::json::array()}};
    for (const auto& [name, row] : rows)
      out["rewards"].push_back({{"reward", name}, {"count", row.count},
                                {"share", draws > 0 ? row.count / draws : 0.0}, {"expected", row.expected}});
    fmt::print("{}\n", out.dump());
    return 0;
  }
  fmt::print("picker {}: {} draws, seed {}\n", picker->name(), o.draws, o.seed);
  fmt::print("{:<56} {:>10} {:>9} {:>9}\n", "reward", "picked", "share", "weights");
  for (const auto& [name, row] : rows)
    fmt::print("{:<56} {:>10} {:>8.2f}% {:>8.2f}%\n", name, row.count, draws > 0 ? 100.0 * row.count / draws : 0.0,
               100.0 * row.expected);
  return 0;
}

app::CommandRegistry::Add rewardsCommand("rewards", [](CLI::App& root) {
  static RewardsOptions o;
  o = {};  // the defaults at every set-up of the command line
  auto* cmd = root.add_subcommand("rewards", "Draw from a reward picker and print each reward's count beside the share its weights give");
  cmd->add_option("--picker", o.picker, "The picker's name (an unknown name lists them)")->required();
  cmd->add_option("--draws", o.draws, "How many picks to draw")->required()->check(CLI::NonNegativeNumber);
  cmd->add_option("--seed", o.seed, "Seed of the draws (32-bit signed; default 1)");
  cmd->add_flag("--json", o.json, "One JSON object instead of the table");
  cmd->add_flag("--own-all", o.ownAll, "Draw as if every shop item were owned");
  cmd->callback([] { app::ExitCode() = app::ExitAfterSaves("rewards", RunRewards(o)); });
});

}  // namespace
