#pragma once
// The share of every outcome of a picker that its weights give, for designers tuning
// a picker (and for checking that draws follow the weights). Outcomes are named as
// RewardData::ToString names them; a shop item reward splits evenly over the items it
// could give; a hand-over multiplies into the nested picker's outcomes. What a pick
// would give nothing for is "(nothing)".
#include <map>
#include <string>

#include "game/economy/rewards/RewardPicker.h"

namespace Orvn {

struct RewardOdds {
  static constexpr const char* kNothing = "(nothing)";
  // Outcome name -> share, the shares adding up to 1.
  static std::map<std::string, double> Expected(const RewardPicker& picker,
                                                const RewardPicker::Blacklist* blacklist = nullptr);
  // What a picked reward counts as.
  static std::string OutcomeName(const std::optional<RewardData>& picked);
};

}  // namespace Orvn
