#pragma once
// One chest of the chest room: its prize for this visit and whether it was opened.
#include <cstdint>

#include "engine/assets/FieldReader.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardPicker.h"

namespace Orvn {

struct ChestData {
  bool isOpen = false;
  bool useRewardPicker = false;
  RewardData reward;
  engine::Ref<RewardPicker> rewardPicker;
  // Run time: the prize owed through the reward ledger since the chest was paid for (0: none).
  int64_t owedPayment = 0;

  bool UseRewardPicker() const { return useRewardPicker; }
  bool IsOpen() const { return isOpen; }
  void IsOpen(bool open) { isOpen = open; }
  const RewardData& Reward() const { return reward; }
  // A new prize from the picker; the chest keeps its old one when nothing can be picked.
  void PickRewardUsingRewardPicker();

  void Read(engine::FieldReader& r);
};

}  // namespace Orvn
