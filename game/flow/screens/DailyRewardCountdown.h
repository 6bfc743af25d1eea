#pragma once
// The menu's word on the daily reward: how long until the next one, or that it is ready.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/economy/rewards/DailyRewards.h"

namespace Orvn {

class DailyRewardCountdown final : public engine::Component {
 public:
  engine::Ref<DailyRewards> dailyRewards;
  engine::Ref<engine::Label> label;

  void OnEnable() override { shownSecond_ = INT64_MIN; }
  void Update() override;
  // "NEXT GIFT IN 7:05:09", or "GIFT READY!" once due.
  static std::string Text(const TimeSpan& untilDue);
  std::string TypeName() const override { return "DailyRewardCountdown"; }

 private:
  int64_t shownSecond_ = INT64_MIN;
};

}  // namespace Orvn
