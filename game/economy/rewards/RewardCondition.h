#pragma once
// A test a weighted reward must pass to be offered. The base passes everything.
#include "engine/assets/DataAsset.h"

namespace Orvn {

class RewardData;

class RewardCondition : public engine::DataAsset {
 public:
  virtual bool TestReward(const RewardData& reward) const { return true; }
};

}  // namespace Orvn
