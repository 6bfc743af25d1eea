/*
 * Writes the time left until the daily reward into a label, touching it only when the whole second
 * changes.
 */
#include "game/flow/screens/DailyRewardCountdown.h"

#include <fmt/format.h>

#include "game/core/LocalizedText.h"

namespace Orvn {

std::string DailyRewardCountdown::Text(const TimeSpan& untilDue) {
  if (untilDue.Ticks() <= 0) return Translated("GIFT_READY");
  // Whole seconds, rounded up, so it never reads 0:00:00 before the reward is there.
  const int64_t seconds = (untilDue.Ticks() + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond;
  // For 25509 seconds this gives 7:05:09; hours are not wrapped into days.
  return Translated("NEXT_GIFT_IN", fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void DailyRewardCountdown::Update() {
  DailyRewards* daily = dailyRewards.Get();
  engine::Label* text = label.Get();
  if (!daily || !text) return;
  const TimeSpan left = daily->TimeUntilRewardIsDue();
  // Being due is -1, since a last half second also divides to 0 and the switch to the ready text
  // would be missed.
  const int64_t second = left.Ticks() <= 0 ? -1 : left.Ticks() / TimeSpan::TicksPerSecond;
  if (second == shownSecond_) return;
  shownSecond_ = second;
  text->SetText(Text(left));
}

}  // namespace Orvn
