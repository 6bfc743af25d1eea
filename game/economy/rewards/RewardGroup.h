/*
 * Holds the weighted entries of a picker and decides which of them are on offer; the drawing
 * itself is done by the code that uses them. Weights default to 1 and are relative, so they need
 * not add up to any total. Loading refuses negative weights but accepts 0.
 */
#pragma once
// The two layers of a picker: groups chosen by weight, and within a group its rewards
// chosen by weight. A disabled entry, or one whose conditions fail, is not offered.
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/scene/Object.h"
#include "game/core/BaseReference.h"
#include "game/economy/rewards/RewardCondition.h"
#include "game/economy/rewards/RewardData.h"

namespace Orvn {

struct WeightedReward {
  float chanceWeight = 1.0f;
  BaseReference<bool> enabled{true};
  std::vector<engine::Ref<RewardCondition>> rewardConditions;
  RewardData reward;

  float ChanceWeight() const { return chanceWeight; }
  const RewardData& Reward() const { return reward; }
  // The switch is tested first, then every condition has to pass; an empty list passes and null
  // references are skipped. The result is worked out anew on each call, so it can change as the
  // values behind the switch and the conditions change.
  bool Enabled() const {
    if (!enabled.Value()) return false;
    for (const auto& condition : rewardConditions)
      if (condition && !condition->TestReward(reward)) return false;
    return true;
  }

  void Read(engine::FieldReader& r) {
    r.Optional("chanceWeight", chanceWeight);
    r.Optional("enabled", enabled);
    r.Optional("rewardConditions", rewardConditions);
    r.Required("reward", reward);
    if (chanceWeight < 0.0f) r.Fail(r.Path("chanceWeight"), "a weight of 0 or more");
  }
};

struct RewardGroup {
  std::string name;
  BaseReference<bool> enabled{true};
  float chanceWeight = 1.0f;
  std::vector<WeightedReward> rewards;

  const std::string& Name() const { return name; }
  // Looks at the group's own switch alone. An enabled group may still hold no enabled reward, so
  // whoever picks from it has to check the entries as well.
  bool Enabled() const { return enabled.Value(); }
  float ChanceWeight() const { return chanceWeight; }
  const std::vector<WeightedReward>& Rewards() const { return rewards; }

  void Read(engine::FieldReader& r) {
    r.Required("name", name);
    r.Optional("enabled", enabled);
    r.Optional("chanceWeight", chanceWeight);
    r.Required("rewards", rewards);
    if (chanceWeight < 0.0f) r.Fail(r.Path("chanceWeight"), "a weight of 0 or more");
  }
};

}  // namespace Orvn
