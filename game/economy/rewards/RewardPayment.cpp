/*
 * Takes a reward from content to something the ledger can pay. ResolveReward comes first, opening
 * pickers and gifts and settling on a shop item; RewardPayment::For then turns the result into an
 * account and amount or an item key. Either step can yield none.
 */
#include "game/economy/rewards/RewardPayment.h"

#include "engine/core/Log.h"
#include "game/core/GlobalRandomSource.h"
#include "game/economy/rewards/RewardPicker.h"
#include "game/shop/GDEShopItemData.h"

namespace Orvn {

// The id stays 0, as the ledger assigns it. A currency amount of 0 or less gives none, and so does
// a picker or mystery gift that was not resolved first.
std::optional<RewardPayment> RewardPayment::For(const RewardData& resolved, const CurrencyAccountCollection* accounts,
                                                std::string source) {
  RewardPayment p;
  p.source = std::move(source);
  if (resolved.rewardType == RewardType::Currency) {
    CurrencyAccount* account = accounts ? accounts->GetFirstAccountOfCurrency(resolved.CurrencyType()) : nullptr;
    if (!account || resolved.rewardAmount <= 0) return std::nullopt;
    p.kind = Kind::Currency;
    p.account = account->name();
    p.currency = resolved.CurrencyType()->CurrencyName();
    p.amount = resolved.rewardAmount;
    return p;
  }
  if (resolved.rewardType == RewardType::RandomShopItem && !resolved.RewardedShopItem().empty()) {
    p.kind = Kind::ShopItem;
    p.item = resolved.RewardedShopItem();
    p.amount = 1;
    return p;
  }
  return std::nullopt;
}

namespace {
std::optional<RewardData> Resolve(const RewardData& reward, const std::vector<std::string>* blacklist,
                                  Randomizer* randomizer, int depth) {
  // PickReward already follows pickers that lead to pickers, so what nests here is gifts whose
  // picker picks another gift. Depths 0 to 16 are opened; 17 gives up.
  if (depth > 16) {
    engine::Log::Error("[RewardData] - a reward opens more than 16 pickers in a row: a ring of pickers?");
    return std::nullopt;
  }
  switch (reward.rewardType) {
    case RewardType::Currency:
      return reward.Copy();
    case RewardType::RandomShopItem: {
      const std::string& chosen = reward.RewardedShopItem();
      // An item chosen by PickReward passes through here without a second draw. The blacklist is
      // not asked about it again; it matters only when a new item has to be drawn.
      if (!chosen.empty() && !GDEShopItemData(chosen).IsPurchased()) return reward.Copy();
      std::vector<std::string> items = reward.shopItemCollection.Candidates(blacklist);
      if (items.empty()) return std::nullopt;
      const auto count = static_cast<int32_t>(items.size());
      // The choice is stored in a copy, so the reward passed in keeps its own.
      RewardData copy = reward.Copy();
      copy.RewardedShopItem(items[static_cast<size_t>(randomizer ? randomizer->Range(0, count)
                                                                  : GlobalRandomSource::Range(0, count))]);
      return copy;
    }
    case RewardType::RewardPicker:
    case RewardType::MysteryGift: {
      const RewardPicker* picker = reward.GetRewardPicker();
      std::optional<RewardData> inside = picker ? picker->PickReward(blacklist, randomizer) : std::nullopt;
      return inside ? Resolve(*inside, blacklist, randomizer, depth + 1) : std::nullopt;
    }
  }
  return std::nullopt;
}
}  // namespace

std::optional<RewardData> ResolveReward(const RewardData& reward, const std::vector<std::string>* blacklist,
                                        Randomizer* randomizer) {
  return Resolve(reward, blacklist, randomizer, 0);
}

}  // namespace Orvn
