#pragma once
// A reward turned into what is actually handed over: units into one account, or one
// shop item unlocked. Pickers and mystery gifts are opened before this point
// (ResolveReward), so a payment is always one of the two.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Randomizer.h"
#include "game/economy/CurrencyAccountCollection.h"
#include "game/economy/rewards/RewardData.h"

namespace Orvn {

struct RewardPayment {
  enum class Kind { Currency, ShopItem };

  int64_t id = 0;       // given by the ledger when owed
  Kind kind = Kind::Currency;
  std::string account;  // the CurrencyAccount asset paid into
  std::string currency; // its currency's name, for whoever reports payments
  int amount = 0;
  std::string item;     // the shop item unlocked
  std::string source;   // what paid it ("DailyReward", ...)

  // The payment of a resolved reward (a currency amount or a chosen shop item); none
  // for a currency no account of `accounts` holds (shown, never paid) or an unchosen item.
  static std::optional<RewardPayment> For(const RewardData& resolved, const CurrencyAccountCollection* accounts,
                                          std::string source);
};

// Opens a reward down to what can be paid: a picker's pick, a mystery gift's content
// (its rewardPicker), a shop item chosen (again, if the one chosen is owned by now).
// None when nothing is left to give; the caller decides what that means.
std::optional<RewardData> ResolveReward(const RewardData& reward, const std::vector<std::string>* blacklist = nullptr,
                                        Randomizer* randomizer = nullptr);

}  // namespace Orvn
