/*
 * Picks in two weighted draws, first a group and then a reward inside it, after dropping disabled
 * entries and shop item rewards with no candidate left. Pick does the work and calls itself on the
 * next picker when the drawn reward is one, with the same blacklist and randomizer. TestPickReward
 * and PickGroup apply the same filter without going on to a reward.
 */
#include "game/economy/rewards/RewardPicker.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/GlobalRandomSource.h"
#include "game/core/ProportionValue.h"

namespace Orvn {

namespace {
// Pickers handing over to each other in a ring would never end; content this deep is a ring.
constexpr int kMaxHandOvers = 16;

void Diagnostic(const std::string& text) {
  if (const RewardPicker::LogHook& hook = RewardPicker::DiagnosticHook()) hook("[RewardPicker] - " + text);
}

// The count must be above 0, which the caller ensures by returning early on an empty item list.
int32_t UniformIndex(int32_t count, Randomizer* randomizer) {
  return randomizer ? randomizer->Range(0, count) : GlobalRandomSource::Range(0, count);
}
}  // namespace

// Only shop items can run out here. A reward that hands over to a picker passes even when that
// picker has nothing to give, so TestPickReward can be true and the pick still end in none.
bool RewardPicker::ValidateReward(const RewardData& reward, const Blacklist* blacklistShopItems) {
  if (reward.rewardType != RewardType::RandomShopItem) return true;
  return reward.shopItemCollection.HasCandidate(blacklistShopItems);
}

bool RewardPicker::Pickable(const RewardGroup& g, const Blacklist* blacklist) const {
  if (!g.Enabled()) return false;
  for (const WeightedReward& w : g.rewards)
    if (Offered(w, blacklist)) return true;
  return false;
}

bool RewardPicker::TestPickReward(const Blacklist* blacklistShopItems) const {
  for (const RewardGroup& g : rewardGroups)
    if (Pickable(g, blacklistShopItems)) return true;
  return false;
}

// Makes a draw of its own: calling it before PickReward does not settle which group that pick will
// use. The pointer leads into rewardGroups and holds only while that vector is unchanged.
const RewardGroup* RewardPicker::PickGroup(const Blacklist* blacklistShopItems, Randomizer* randomizer) const {
  std::vector<ProportionValue<const RewardGroup*>> candidates;
  for (const RewardGroup& g : rewardGroups)
    if (Pickable(g, blacklistShopItems)) candidates.push_back({g.chanceWeight, &g});
  if (candidates.empty()) return nullptr;
  if (candidates.size() == 1) return candidates.front().Value;  // no draw for a sure thing
  const auto* chosen = ProportionValue<const RewardGroup*>::ChooseByRandom(candidates, randomizer);
  return chosen ? chosen->Value : nullptr;
}

std::optional<RewardData> RewardPicker::PickReward(const Blacklist* blacklistShopItems, Randomizer* randomizer) const {
  return Pick(blacklistShopItems, randomizer, 0);
}

std::optional<RewardData> RewardPicker::Pick(const Blacklist* blacklist, Randomizer* randomizer, int depth) const {
  // Which rewards are offered is worked out once per pick (it reads the item tables).
  std::vector<ProportionValue<const RewardGroup*>> groups;
  // Runs parallel to groups: offered[i] holds the rewards of groups[i]. Both are pushed together,
  // and only for a group with something to offer, so one index serves both.
  std::vector<std::vector<ProportionValue<const WeightedReward*>>> offered;
  for (const RewardGroup& g : rewardGroups) {
    if (!g.Enabled()) continue;
    std::vector<ProportionValue<const WeightedReward*>> rewards;
    for (const WeightedReward& w : g.rewards)
      if (Offered(w, blacklist)) rewards.push_back({w.chanceWeight, &w});
    if (rewards.empty()) continue;
    groups.push_back({g.chanceWeight, &g});
    offered.push_back(std::move(rewards));
  }
  if (groups.empty()) return std::nullopt;
  // Index 0 stands when there is a single group, which is then taken even if its weight is 0.
  size_t chosenGroup = 0;
  if (groups.size() > 1) {  // no draw for a sure thing
    const auto* chosen = ProportionValue<const RewardGroup*>::ChooseByRandom(groups, randomizer);
    if (!chosen) return std::nullopt;
    // The choice points at an element of groups, so the distance from the start is its index: the
    // third element gives 2, and offered[2] has its rewards.
    chosenGroup = static_cast<size_t>(chosen - groups.data());
  }
  const RewardGroup* group = groups[chosenGroup].Value;
  Diagnostic("Picked " + group->name);
  const auto* drawn = ProportionValue<const WeightedReward*>::ChooseByRandom(offered[chosenGroup], randomizer);
  if (!drawn) return std::nullopt;  // every offered weight is 0: content the game does not expect
  // From here on only the copy is changed, so the picker's own content stays as loaded.
  RewardData copy = drawn->Value->reward.Copy();
  switch (copy.rewardType) {
    case RewardType::Currency:
      Diagnostic(fmt::format("Picked {0}, amount {1}", copy.currencyType ? copy.currencyType->name() : "", copy.rewardAmount));
      return copy;
    case RewardType::MysteryGift:
      Diagnostic(fmt::format("Picked {0}, amount {1}", RewardTypeName(copy.rewardType), copy.rewardAmount));
      return copy;
    case RewardType::RandomShopItem: {
      std::vector<std::string> items = copy.shopItemCollection.Candidates(blacklist);
      if (items.empty()) return std::nullopt;
      copy.RewardedShopItem(items[static_cast<size_t>(UniformIndex(static_cast<int32_t>(items.size()), randomizer))]);
      Diagnostic(fmt::format("Picked {0}, amount {1}", RewardTypeName(copy.rewardType), copy.RewardedShopItem()));
      return copy;
    }
    case RewardType::RewardPicker: {
      const RewardPicker* next = copy.GetRewardPicker();
      if (!next) return std::nullopt;
      Diagnostic(fmt::format("Delegating reward to {0}.", next->name()));
      // The first picker runs at depth 0, so 16 hand-overs go through and the 17th is refused.
      if (depth >= kMaxHandOvers) {
        engine::Log::Error(fmt::format("[RewardPicker] - {} hands over more than {} times: a ring of pickers?", name(),
                                       kMaxHandOvers));
        return std::nullopt;
      }
      return next->Pick(blacklist, randomizer, depth + 1);
    }
  }
  // Each case above returns, so this is reached only by a value outside the enum, such as one made
  // by a cast.
  throw std::out_of_range(fmt::format("reward kind {} is none of the four", static_cast<int>(copy.rewardType)));
}

void RewardPicker::Read(engine::FieldReader& r) { r.Required("rewardGroups", rewardGroups); }

}  // namespace Orvn
