#include "game/economy/rewards/DailyRewards.h"


namespace Orvn {

namespace {
DateTime NextDue(const BaseReference<UDateTime>& last) {
  const DateTime at = last.Value().dateTime;
  // The minimum date (never granted) plus a day is simply a day in: due.
  return at + TimeSpan(TimeSpan::TicksPerDay);
}
}  // namespace

bool DailyRewards::IsRewardDue() const { return DateTime::Now() > NextDue(lastRewardDate); }

TimeSpan DailyRewards::TimeUntilRewardIsDue() const {
  TimeSpan left = NextDue(lastRewardDate) - DateTime::Now();
  if (const LogHook& hook = DiagnosticHook()) hook("[DailyRewards] - Time remaining for reward: " + left.ToString());
  return left;
}

void DailyRewards::RewardGranted() { lastRewardDate.Value(UDateTime(DateTime::Now())); }

void DailyRewards::Read(engine::FieldReader& r) {
  r.Required("lastRewardDate", lastRewardDate);
  r.Required("rewards", rewards);
}

}  // namespace Orvn
