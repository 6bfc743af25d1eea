#pragma once
// Chooses one reward at random from weighted groups of weighted rewards, skipping what
// cannot be given: a shop item reward whose items are all owned or on the caller's
// blacklist. Always hands out a fresh copy; a RandomShopItem copy carries its chosen
// item (not unlocked here: the payer unlocks it). A RewardPicker reward hands over to
// its picker, whose "nothing pickable" makes this pick none as well.
//
// Draws come from `randomizer` when given, else from the global random source.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/core/Randomizer.h"
#include "game/economy/rewards/RewardGroup.h"

namespace Orvn {

class RewardPicker final : public engine::DataAsset {
 public:
  using Blacklist = std::vector<std::string>;

  std::vector<RewardGroup> rewardGroups;

  std::optional<RewardData> PickReward(const Blacklist* blacklistShopItems = nullptr,
                                       Randomizer* randomizer = nullptr) const;
  bool TestPickReward(const Blacklist* blacklistShopItems = nullptr) const;
  static bool ValidateReward(const RewardData& reward, const Blacklist* blacklistShopItems);
  // The group a pick draws from; nullptr when nothing is pickable.
  const RewardGroup* PickGroup(const Blacklist* blacklistShopItems = nullptr, Randomizer* randomizer = nullptr) const;

  void Read(engine::FieldReader& r) override;

  // Where each step of a pick is described; silent (none) in the game, set by tools and tests.
  using LogHook = std::function<void(const std::string&)>;
  static LogHook& DiagnosticHook() {
    static LogHook hook;
    return hook;
  }

 private:
  static bool Offered(const WeightedReward& w, const Blacklist* blacklist) {
    return w.Enabled() && ValidateReward(w.reward, blacklist);
  }
  bool Pickable(const RewardGroup& g, const Blacklist* blacklist) const;
  std::optional<RewardData> Pick(const Blacklist* blacklist, Randomizer* randomizer, int depth) const;
};

}  // namespace Orvn
