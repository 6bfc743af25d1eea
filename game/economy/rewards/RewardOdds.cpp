/*
 * Works out outcome shares without drawing. Add walks a picker's groups and rewards, multiplies
 * the weights down to each outcome and calls itself for nested pickers, while one map gathers the
 * sums, so an outcome reached by several paths adds up.
 */
#include "game/economy/rewards/RewardOdds.h"

namespace Orvn {

namespace {
void Add(const RewardPicker& picker, const RewardPicker::Blacklist* blacklist, double weight, int depth,
         std::map<std::string, double>& out) {
  // Depth 16 is the last one a pick reaches by handing over, so a deeper share counts as nothing
  // here too.
  if (depth > 16 || !picker.TestPickReward(blacklist)) {
    out[RewardOdds::kNothing] += weight;
    return;
  }
  // The same candidates and weights a pick uses.
  double groupsTotal = 0.0;
  std::vector<std::pair<const RewardGroup*, double>> groups;
  for (const RewardGroup& g : picker.rewardGroups) {
    if (!g.Enabled()) continue;
    bool any = false;
    for (const WeightedReward& w : g.rewards) any |= w.Enabled() && RewardPicker::ValidateReward(w.reward, blacklist);
    if (!any) continue;
    groups.push_back({&g, g.chanceWeight});
    groupsTotal += g.chanceWeight;
  }
  for (const auto& [group, groupWeight] : groups) {
    // A lone candidate is taken without a draw, whatever its weight.
    const double groupShare = groups.size() == 1 ? 1.0 : (groupsTotal > 0 ? groupWeight / groupsTotal : 0.0);
    double total = 0.0;
    for (const WeightedReward& w : group->rewards)
      if (w.Enabled() && RewardPicker::ValidateReward(w.reward, blacklist)) total += w.chanceWeight;
    for (const WeightedReward& w : group->rewards) {
      if (!w.Enabled() || !RewardPicker::ValidateReward(w.reward, blacklist) || total <= 0) continue;
      // With groups weighing 1 and 3, the second has 0.75; two rewards of weight 1 in it get 0.375
      // each.
      const double share = weight * groupShare * w.chanceWeight / total;
      const RewardData& r = w.reward;
      if (r.rewardType == RewardType::RewardPicker && r.GetRewardPicker()) {
        Add(*r.GetRewardPicker(), blacklist, share, depth + 1, out);
      } else if (r.rewardType == RewardType::RandomShopItem) {
        const std::vector<std::string> items = r.shopItemCollection.Candidates(blacklist);
        for (const std::string& key : items) {
          RewardData item = r.Copy();
          item.RewardedShopItem(key);
          // A share of 0.375 over three items gives 0.125 each. A key listed twice is added twice,
          // just as it has two places in a draw.
          out[item.ToString()] += share / static_cast<double>(items.size());
        }
      } else {
        // A mystery gift ends here unopened, since PickReward also returns it as it is.
        out[r.ToString()] += share;
      }
    }
  }
}
}  // namespace

std::map<std::string, double> RewardOdds::Expected(const RewardPicker& picker, const RewardPicker::Blacklist* blacklist) {
  std::map<std::string, double> out;
  Add(picker, blacklist, 1.0, 0, out);
  return out;
}

std::string RewardOdds::OutcomeName(const std::optional<RewardData>& picked) {
  return picked ? picked->ToString() : kNothing;
}

}  // namespace Orvn
