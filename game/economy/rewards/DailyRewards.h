#pragma once
// The daily reward's clock: due once a whole day has passed since the last grant, on the
// game clock (DateTime::Now). The last grant's date is the only state, a stored date.
// A clock moved back before the last grant makes nothing due until that day has passed
// again, so turning the date back and forth never pays twice.
#include <functional>
#include <string>

#include "engine/assets/DataAsset.h"
#include "game/core/BaseReference.h"
#include "game/core/TimeSpan.h"
#include "game/core/UDateTime.h"
#include "game/economy/rewards/RewardDataCollection.h"

namespace Orvn {

class DailyRewards final : public engine::DataAsset {
 public:
  BaseReference<UDateTime> lastRewardDate;
  engine::Ref<RewardDataCollection> rewards;

  bool IsRewardDue() const;
  TimeSpan TimeUntilRewardIsDue() const;
  void RewardGranted();
  RewardDataCollection* Rewards() const { return rewards.Get(); }

  void Read(engine::FieldReader& r) override;

  // Where the time left is described; silent (none) in the game, set by tools and tests.
  using LogHook = std::function<void(const std::string&)>;
  static LogHook& DiagnosticHook() {
    static LogHook hook;
    return hook;
  }
};

}  // namespace Orvn
