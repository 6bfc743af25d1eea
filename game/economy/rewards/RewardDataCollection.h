#pragma once
// A list of rewards in content ("items"), such as the daily reward's prizes.
#include "game/core/Collection.h"
#include "game/economy/rewards/RewardData.h"

namespace Orvn {

class RewardDataCollection final : public Collection<RewardData> {};

}  // namespace Orvn
